/*
 * Tests how script types describe themselves and are then used by name. Creature and Soldier list
 * their fields and methods in Describe, the fixture registers them, and the tests go through
 * TypeRegistry, Engine::CallMethod, ReadFields, GetFieldValue and SetFieldValue to reach the same
 * members. Results are compared with the C++ objects themselves, so a wrong conversion or order
 * shows up. Refused requests are checked as closely as accepted ones, through return values and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/FieldValues.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneLoader.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The gap between 0 and 3 matters: reading Angry must give its value 3, not its position 1.
enum class Mood { Calm = 0, Angry = 3 };

// Base type whose two fields must also appear on Soldier, ahead of Soldier's own. Its defaults are
// what the tests expect to read, so changing them changes expected results.
class Creature : public MonoBehaviour {
    VANTREL_TYPE(Creature, MonoBehaviour)
    static void Describe(TypeBuilder<Creature>& b) {
        b.Field("health", &Creature::health).Field("skin", &Creature::skin);
    }
    float health = 100;
    Color skin = Color(0.5f, 0.25f, 1, 1);
};

// Covers one field of each sort: enumeration, text, rotation, object reference, list and layer
// mask. The methods vary in the same way, with and without an argument or a result.
class Soldier : public Creature {
    VANTREL_TYPE(Soldier, Creature)
    static void Describe(TypeBuilder<Soldier>& b) {
        // The registered name differs from the member name, so lookups must use "_state".
        b.Field("_state", &Soldier::state)
            .Field("callSign", &Soldier::callSign)
            .Field("aim", &Soldier::aim)
            .Field("squad", &Soldier::squad)
            .Field("route", &Soldier::route)
            .Field("targets", &Soldier::targets)
            .Method("Heal", &Soldier::Heal)
            .Method("Score", &Soldier::Score)
            .Method("Repeat", &Soldier::Repeat)
            .Method("Leader", &Soldier::Leader)
            .Method("Greeting", &Soldier::Greeting);
    }
    Mood state = Mood::Angry;
    std::string callSign = "Echo";
    Quaternion aim = Quaternion::identity();
    Ref<GameObject> squad;
    std::vector<Vector3> route{{1, 2, 3}};
    LayerMask targets = LayerMask(5);

    void Heal(float amount) { health += amount; }
    int Score() { return static_cast<int>(health) * 2; }
    std::string Repeat(int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += callSign;
        return out;
    }
    GameObject* Leader() { return squad.Alive(); }
    // Returns a reference where Repeat returns by value; both must reach the caller as a string.
    const std::string& Greeting() { return callSign; }
};

// The registry is a singleton and this constructor runs for each test, so in one process the same
// types are registered repeatedly.
class ReflectionTest : public testing_support::EngineFixture {
protected:
    ReflectionTest() {
        TypeRegistry::Instance().Register<Creature>();
        TypeRegistry::Instance().Register<Soldier>();
    }
};

TEST_F(ReflectionTest, TheNavigationAgentAnswersToItsEngineName) {
    TypeRegistry& r = TypeRegistry::Instance();
    EXPECT_EQ(r.Find("AI.NavMeshAgent"), &NavMeshAgent::StaticType());
    EXPECT_EQ(r.Find("NavMeshAgent"), &NavMeshAgent::StaticType());
    EXPECT_EQ(NavMeshAgent::StaticType().EngineName(), "AI.NavMeshAgent");
    EXPECT_EQ(Soldier::StaticType().EngineName(), "Soldier");
    auto made = r.Create("AI.NavMeshAgent");
    EXPECT_NE(dynamic_cast<NavMeshAgent*>(made.get()), nullptr);
    // The type answers to two names, yet All must list it once; a listing built from names would
    // count 2.
    int listed = 0;
    for (const TypeInfo* t : r.All()) listed += t == &NavMeshAgent::StaticType();
    EXPECT_EQ(listed, 1);

    // Loads a component by its engine name from scene text; the integer 7 must arrive in a float
    // field.
    ASSERT_TRUE(SceneLoader::LoadText(R"({"objects": [{"name": "Spider", "components": [
        {"type": "AI.NavMeshAgent", "fields": {"speed": 7}}]}]})",
                                      "Old", Scene()));
    auto* agent = GameObject::Find("Spider")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 7);
}

// Claims one name that is already taken and one that is free, so that refusal can be told apart
// for each alias.
class Impostor : public MonoBehaviour {
    VANTREL_TYPE(Impostor, MonoBehaviour)
    static void Describe(TypeBuilder<Impostor>& b) { b.Alias("AI.NavMeshAgent").Alias("Pretender"); }
};

TEST_F(ReflectionTest, AnAliasTakenByAnotherTypeIsRefused) {
    TypeRegistry::Instance().Register<Impostor>();
    EXPECT_TRUE(log->Contains("cannot also be called \"AI.NavMeshAgent\""));
    EXPECT_EQ(TypeRegistry::Instance().Find("AI.NavMeshAgent"), &NavMeshAgent::StaticType());
    EXPECT_EQ(TypeRegistry::Instance().Find("Pretender"), &Impostor::StaticType());
}

// The cases share one Soldier and run in order. Score comes before Heal, so health is still 100
// and the result is 200; after Heal(1) it would be 202.
TEST_F(ReflectionTest, MethodsByNameHandBackTheirResults) {
    Soldier* s = Make("Soldier")->AddComponent<Soldier>();
    // Leader returns this reference, so the expected text "Soldier" is the name of the soldier's
    // own game object.
    s->squad = s->gameObject();
    struct Case {
        const char* method;
        Value argument;
        ValueKind kind;
        std::string text;  // the result as the test reads it
    } cases[] = {
        {"Score", Value(), ValueKind::Int, "200"},
        {"Repeat", Value(2), ValueKind::String, "EchoEcho"},
        {"Repeat", Value(3.9f), ValueKind::String, "EchoEchoEcho"},
        {"Greeting", Value(), ValueKind::String, "Echo"},
        {"Leader", Value(), ValueKind::Object, "Soldier"},
        {"Heal", Value(1.0f), ValueKind::None, ""},
        {"Repeat", Value("twice"), ValueKind::None, ""},  // refused argument: no result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method));
        // Starts with a value no case returns, so a result of None proves that the call cleared it
        // and did not just leave it untouched.
        Value result(12345);
        // True means the method was found, even when its argument was refused as with "twice"; a
        // missing method gives false. The float 3.9 is cut to 3, hence three repeats.
        ASSERT_TRUE(Engine::CallMethod(*s, c.method, c.argument, &result));
        ASSERT_EQ(result.Kind(), c.kind);
        std::string text = c.kind == ValueKind::Int      ? std::to_string(result.AsInt())
                           : c.kind == ValueKind::String ? result.AsString()
                           : c.kind == ValueKind::Object ? result.AsObject()->GetName()
                                                         : "";
        EXPECT_EQ(text, c.text);
    }
    // The kind of result is known from the description alone, without calling the method.
    EXPECT_EQ(Soldier::StaticType().FindMethod("Score")->result, ValueKind::Int);
    EXPECT_EQ(Soldier::StaticType().FindMethod("Heal")->result, ValueKind::None);
    EXPECT_FALSE(Engine::CallMethod(*s, "Missing", Value()));
}

TEST_F(ReflectionTest, EveryFieldIsListedWithItsValueBaseFieldsFirst) {
    Soldier* s = Make("Soldier")->AddComponent<Soldier>();
    s->squad = s->gameObject();
    std::vector<FieldValue> fields = ReadFields(*s);
    std::vector<std::string> names;
    for (auto& f : fields) names.push_back(f.name);
    // The order is part of the contract: base fields first, then each type's fields as Describe
    // lists them. The index checks below depend on it.
    EXPECT_EQ(names, (std::vector<std::string>{"health", "skin", "_state", "callSign", "aim", "squad", "route",
                                                "targets"}));
    EXPECT_EQ(fields[0].valueKind, ValueKind::Float);
    EXPECT_FLOAT_EQ(fields[0].value.AsFloat(), 100);
    EXPECT_EQ(fields[1].value.AsColor(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(fields[2].kind, "enumeration");
    EXPECT_EQ(fields[2].value.AsInt(), 3);
    EXPECT_EQ(fields[3].value.AsString(), "Echo");
    EXPECT_EQ(fields[4].value.Kind(), ValueKind::Quaternion);
    EXPECT_EQ(fields[5].value.AsObject(), s->gameObject());
    EXPECT_EQ(fields[6].valueKind, ValueKind::None);  // a list: only as scene data
    EXPECT_TRUE(fields[6].value.IsNone());
    // A layer mask reads as its plain integer, here the 5 given in Soldier.
    EXPECT_EQ(fields[7].value.AsInt(), 5);

    // Engine components list their registered fields too.
    Value speed;
    ASSERT_TRUE(GetFieldValue(*Make("Agent")->AddComponent<NavMeshAgent>(), "speed", speed));
    EXPECT_FLOAT_EQ(speed.AsFloat(), 3.5f);
}

TEST_F(ReflectionTest, FieldsTakeValuesThatFitThemAndRefuseTheRest) {
    Soldier* s = Make("Soldier")->AddComponent<Soldier>();
    // A mesh is an Object but not a GameObject, so it passes as a value and must still be refused
    // by the squad reference.
    Mesh* mesh = Mesh::Create("NotAnObject");
    struct Case {
        const char* field;
        Value value;
        bool stored;
    } cases[] = {
        {"health", Value(55), true},  // numbers convert
        {"_state", Value(0), true},
        {"callSign", Value("Bravo"), true},
        {"squad", Value(static_cast<Object*>(s->gameObject())), true},
        {"health", Value("lots"), false},
        {"squad", Value(static_cast<Object*>(mesh)), false},
        {"route", Value(Vector3(1, 1, 1)), false},
        {"nothing", Value(1), false},
    };
    // Accepted writes come before refused ones on the same fields. The checks after the loop
    // therefore also prove that a refusal leaves the earlier value: health stays 55 after "lots",
    // and squad keeps the game object after the mesh.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field));
        log->Clear();
        EXPECT_EQ(SetFieldValue(*s, c.field, c.value), c.stored);
        // Each refusal logs exactly one error, whether the field is unknown or the value does not
        // fit.
        EXPECT_EQ(log->Count(LogLevel::Error), c.stored ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(s->health, 55);
    EXPECT_EQ(s->state, Mood::Calm);
    EXPECT_EQ(s->callSign, "Bravo");
    EXPECT_EQ(s->squad.get(), s->gameObject());
    // An empty value is accepted for a reference and clears it, unlike an object of the wrong
    // type.
    EXPECT_TRUE(SetFieldValue(*s, "squad", Value()));
    EXPECT_FALSE(s->squad);
}

}  // namespace

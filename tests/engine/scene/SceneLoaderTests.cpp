/*
 * Feeds JSON text to the scene and prefab loaders and checks the objects, references and callbacks
 * that come out. Scene text is built into the fixture's scene, while prefabs are loaded by name
 * and kept as templates outside any scene. Two tables of bad inputs expect nothing to be loaded
 * and a single error that names the culprit. The log and the list of callbacks outlast a single
 * load, so loops clear what they count before each case.
 */
#include <gtest/gtest.h>

#include "SceneTestAssets.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using engine::GameObject;
using engine::Prefabs;
using engine::SceneLoader;
using scene_test::Calls;
using scene_test::SceneProbe;
using scene_test::SceneUnit;

namespace {

// The child comes first in the file, so the root must be found rather than assumed.
const char* const kCrate = R"({"objects": [
  {"id": 2, "name": "Lid", "parent": 1, "position": [0, 1, 0]},
  {"id": 1, "name": "Crate", "components": [
    {"type": "SceneUnit", "fields": {"health": 7, "target": {"id": 2}, "spawn": {"prefab": "Crate"}}}]}
]})";

// Both suites share one fixture; the separate names keep scene and prefab cases apart in the test
// output.
class SceneLoaderTest : public scene_test::SceneFixture {};
class PrefabTest : public scene_test::SceneFixture {};

// Looks in the given scene alone and also finds inactive objects, which the lookup of "Helper"
// below needs. Returns the first match in the scene's order, or null.
GameObject* Named(engine::Scene& scene, const std::string& name) {
    for (GameObject* g : scene.AllObjects())
        if (g->name == name) return g;
    return nullptr;
}

TEST_F(SceneLoaderTest, BuildsHierarchyAndResolvesEveryReferenceForm) {
    assets.Write("prefabs/Crate.json", kCrate);
    // The text holds comment lines of its own, so this load also needs a reader that accepts them.
    // Its references use an object id, an id with a type, a name, a prefab, a bare number, and
    // null inside a list.
    const char* scene = R"({"objects": [
      // A child before its parent; ids are the file's own.
      {"id": 2, "name": "Turret", "parent": 1, "position": [0, 2, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "layer": 8,
       "components": [{"type": "SceneUnit", "id": 20, "fields": {
          "health": 40, "target": {"id": 1}, "buddy": {"id": 3, "type": "SceneUnit"}, "anchor": {"name": "Base"},
          "spawn": {"prefab": "Crate"}, "path": [1, {"id": 20}, null]}}]},
      {"id": 1, "name": "Base", "tag": "Player", "layer": 0,
       "components": [{"type": "SceneProbe", "enabled": false}]},
      {"id": 3, "name": "Helper", "active": false,
       "components": [{"type": "SceneUnit", "fields": {"label": "helper", "buddy": 20}}]}
    ]})";
    ASSERT_TRUE(SceneLoader::LoadText(scene, "Level.json", Scene())) << ErrorText();
    EXPECT_EQ(Errors(), 0);

    GameObject* turret = Named(Scene(), "Turret");
    GameObject* base = Named(Scene(), "Base");
    GameObject* helper = Named(Scene(), "Helper");
    ASSERT_TRUE(turret && base && helper);
    auto roots = Scene().GetRootGameObjects();
    // Roots follow file order: Base, then Helper. Turret stands first in the file but has a
    // parent.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], base);
    EXPECT_EQ(roots[1], helper);
    EXPECT_EQ(turret->transform()->parent(), base->transform());
    EXPECT_EQ(turret->transform()->localPosition(), engine::Vector3(0, 2, 0));
    EXPECT_NEAR(turret->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(turret->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(turret->layer, 8);
    EXPECT_EQ(base->tag, "Player");
    EXPECT_FALSE(helper->activeSelf());
    EXPECT_FALSE(base->GetComponent<SceneProbe>()->enabled());
    // Awake runs for a disabled component on an active object, not for one on an inactive object.
    EXPECT_EQ(Calls(), std::vector<std::string>{"Awake:Base"});

    auto* unit = turret->GetComponent<SceneUnit>();
    auto* helperUnit = helper->GetComponent<SceneUnit>();
    ASSERT_TRUE(unit && helperUnit);
    EXPECT_EQ(unit->health, 40);
    EXPECT_EQ(unit->speed, 2.5f) << "an unset field keeps the class default";
    EXPECT_EQ(unit->label, "unset");
    EXPECT_EQ(unit->offset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(unit->target.get(), base);
    // Id 3 belongs to the object Helper; the "type" beside it selects the component on that
    // object.
    EXPECT_EQ(unit->buddy.get(), helperUnit);
    // The name leads to an object, and the field's type turns it into that object's transform.
    EXPECT_EQ(unit->anchor.get(), base->transform());
    // The file gives [1, {"id": 20}, null]. The null keeps its place as an empty entry, so the
    // size is 3 and not 2.
    ASSERT_EQ(unit->path.size(), 3u);
    EXPECT_EQ(unit->path[0].get(), base);
    EXPECT_EQ(unit->path[1].get(), turret) << "a component id converts to its object";
    EXPECT_EQ(unit->path[2].get(), nullptr);
    EXPECT_EQ(helperUnit->buddy.get(), unit) << "a bare id of a component";
    EXPECT_EQ(helperUnit->label, "helper");

    // The template reference is the prefab's root, which Instantiate clones with its own wiring.
    engine::Prefab* crate = Prefabs::Load("Crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(unit->spawn);
    // Compared by address: the name in the field and the Load call above lead to the same
    // template.
    EXPECT_EQ(unit->spawn.get(), crate->root());
    EXPECT_TRUE(unit->spawn->IsTemplate());
    EXPECT_EQ(crate->root()->name, "Crate");
    GameObject* clone = GameObject::Instantiate(unit->spawn.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "Crate(Clone)");
    auto* cloneUnit = clone->GetComponent<SceneUnit>();
    ASSERT_NE(cloneUnit, nullptr);
    EXPECT_EQ(cloneUnit->health, 7);
    ASSERT_EQ(clone->transform()->childCount(), 1);
    // In the template, target points at the template's own Lid. The clone must point at the Lid
    // cloned with it, or changing one copy would affect the template.
    EXPECT_EQ(cloneUnit->target.get(), clone->transform()->GetChild(0)->gameObject());
}

TEST_F(SceneLoaderTest, BrokenFileLoadsNothingAndLogsOneErrorNamingFileObjectAndField) {
    struct Case {
        const char* name;
        std::string objects;  // after a valid first object, so a partial load would show
        std::vector<std::string> fragments;
    };
    // If the loader built objects while reading, this one would be left in the scene or log an
    // Awake. It also owns the id 1 that the duplicate case collides with, and it has no SceneUnit,
    // which makes the reference to it by name one of the wrong type.
    const std::string sentinel = R"({"id": 1, "name": "Sentinel", "components": [{"type": "SceneProbe"}]})";
    // Every fragment has to appear in the one error logged for its case. Several cases hinge on a
    // misspelt key such as "helth", so unknown keys must be reported and not skipped. In the loop
    // case object 2 has parent 3 and object 3 has parent 2, so neither leads to a root.
    const std::vector<Case> cases = {
        {"bad json", R"({"name": "Guard", )", {"not valid JSON"}},
        {"unknown type",
         R"({"name": "Guard", "components": [{"type": "NoSuchThing"}]})",
         {"'Guard'", "NoSuchThing"}},
        {"unknown field",
         R"({"name": "Guard", "components": [{"type": "SceneUnit", "fields": {"helth": 5}}]})",
         {"'Guard'", "SceneUnit", "'helth'"}},
        {"wrong kind of field value",
         R"({"name": "Guard", "components": [{"type": "SceneUnit", "fields": {"health": "lots"}}]})",
         {"'Guard'", "SceneUnit", "'health'"}},
        {"wrong kind of object value", R"({"name": "Guard", "position": "up"})", {"'Guard'", "'position'"}},
        {"unknown object key", R"({"name": "Guard", "positon": [0, 0, 0]})", {"'Guard'", "'positon'"}},
        {"reference to a missing id",
         R"({"name": "Guard", "components": [{"type": "SceneUnit", "fields": {"target": {"id": 99}}}]})",
         {"'Guard'", "'target'", "99"}},
        {"reference of the wrong type",
         R"({"name": "Guard", "components": [{"type": "SceneUnit", "fields": {"buddy": {"name": "Sentinel"}}}]})",
         {"'Guard'", "'buddy'", "SceneUnit"}},
        {"parent loop",
         R"({"id": 2, "name": "Guard", "parent": 3}, {"id": 3, "name": "Post", "parent": 2})",
         {"'parent'", "loop"}},
        {"id used twice", R"({"id": 1, "name": "Guard"})", {"'Guard'", "'id'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists carry over from the previous case; without clearing, the exact counts below
        // would be off from the second case on.
        log->Clear();
        Calls().clear();
        // The sentinel comes first and the bad part second, so the fault is met after a good
        // object.
        assets.Scene("Broken", R"({"objects": [)" + sentinel + ", " + c.objects + "]}");
        EXPECT_FALSE(SceneLoader::LoadFile(assets.Path("scenes/Broken.json"), Scene()));
        EXPECT_EQ(Scene().ObjectCount(), 0);
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(Errors(), 1) << ErrorText();
        std::string error = ErrorText();
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        for (auto& f : c.fragments)
            EXPECT_NE(error.find(f), std::string::npos) << "missing " << f << " in " << error;
    }
    // Run after the last case to catch callbacks that would need a frame, such as Start on a
    // leftover object.
    Step(2);
    EXPECT_TRUE(Calls().empty()) << "nothing of a broken file ever runs";
}

TEST_F(PrefabTest, LoadsOnceFindsItsRootAndRefusesMissingOrBrokenFiles) {
    assets.Write("prefabs/Crate.json", kCrate);
    engine::Prefab* crate = Prefabs::Load("Crate");
    ASSERT_NE(crate, nullptr) << ErrorText();
    // The same pointer comes back, so the second call reuses the template and does not build
    // another.
    EXPECT_EQ(Prefabs::Load("Crate"), crate);
    EXPECT_EQ(crate->root()->name, "Crate");
    EXPECT_EQ(crate->Objects().size(), 2u);
    // The file of Crate names Crate as its spawn, so this reference leads back to the template
    // that holds it.
    EXPECT_EQ(crate->root()->GetComponent<SceneUnit>()->spawn.get(), crate->root())
        << "a template may name itself";
    EXPECT_EQ(Scene().ObjectCount(), 0) << "templates are in no scene";
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Errors(), 0);

    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"missing file", "", "Broken"},
        {"bad json", "{\"objects\": [", "not valid JSON"},
        {"two roots", R"({"objects": [{"name": "A"}, {"name": "B"}]})", "one root"},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "Nope"},
        {"name leaving the folder", "", "not a template name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // Removes the file of the previous case. A case with empty text then really has no file to
        // find.
        std::filesystem::remove(assets.Path("prefabs/Broken.json"));
        if (!c.text.empty()) assets.Write("prefabs/Broken.json", c.text);
        // One case asks for a name that climbs out of the prefab folder and expects the name
        // itself to be refused, with its own message.
        std::string name = std::string(c.name) == "name leaving the folder" ? "../scenes/Broken" : "Broken";
        EXPECT_EQ(Prefabs::Load(name), nullptr);
        // A failed load leaves no entry behind, which is what lets the loop try the name "Broken"
        // again with different text and get a new error each time.
        EXPECT_FALSE(Prefabs::IsLoaded(name));
        EXPECT_EQ(Errors(), 1) << ErrorText();
        EXPECT_NE(ErrorText().find(c.fragment), std::string::npos) << ErrorText();
    }
}

}  // namespace

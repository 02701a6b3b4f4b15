/*
 * Runs small scene behaviours frame by frame and checks their visible effects: timers, spawners,
 * star reveals, triggers, event relays, material changes and touch controls. Most tests add the
 * component to a sleeping object through Dormant, fill in its fields, and activate the object so
 * that its start-up code sees the finished values. Step and RunFor then advance game time, and the
 * assertions sit just before and just after each expected moment. Physics and GUI are installed by
 * the tests that use them.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUISystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/CoreTypes.h"
#include "game/core/FindAllVehicles.h"
#include "game/core/OnEnableScript.h"
#include "game/core/OnEnableScriptLeaderboard.h"
#include "game/core/OnTriggerEnterMessage.h"
#include "game/core/Rotate.h"
#include "game/core/TimedObjectDestructor.h"
#include "game/core/ZbufferFix.h"
#include "game/core/_UIParticleSpawner.h"
#include "game/core/iOSGameObjectEnabler.h"
#include "game/core/starFxController.h"
#include "game/core/timedDeactivate.h"
#include "game/core/toggleControls.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class SmallBehavioursTest : public testing_support::EngineFixture {
protected:
    SmallBehavioursTest() { game::RegisterCoreTypes(engine::TypeRegistry::Instance()); }

    /// Added to an inactive object, so its scene values are set before it wakes.
    template <typename T>
    T* Dormant(const std::string& name, GameObject** object = nullptr) {
        GameObject* g = Make(name);
        // Deactivating comes before AddComponent; on an active object the component would wake at
        // once with its default values. Callers set the fields and then activate the object
        // themselves.
        g->SetActive(false);
        if (object) *object = g;
        return g->AddComponent<T>();
    }
};

// Enabling at 0 s and again at 1 s gives switch-offs at 2 s and 3 s. Disabling the object does not
// cancel the pending one, so the run to 2.1 s already finds it off.
TEST_F(SmallBehavioursTest, EveryEnablingSchedulesItsOwnSwitchOff) {
    GameObject* g = Make("hint");
    g->AddComponent<game::OnEnableScript>();
    RunFor(1.0f);
    g->SetActive(false);
    g->SetActive(true);  // a second schedule, 2 s from now
    RunFor(1.1f);
    EXPECT_FALSE(g->activeSelf()) << "the first enabling's switch-off came at 2 s";
    // This third enabling, at 2.1 s, has its own switch-off at about 4.1 s. Going off by 3.1 s can
    // therefore come just from the second schedule.
    g->SetActive(true);
    RunFor(1.0f);
    EXPECT_FALSE(g->activeSelf()) << "the second enabling's switch-off came at 3 s";
}

// The two timers overlap: the shell is due at 0.5 s and the banner at 1 s. The check at 0.6 s sees
// the first done and the second pending, and the one at 1.1 s sees both done.
TEST_F(SmallBehavioursTest, TimedDeactivationAndDestructionRunOnGameTime) {
    GameObject* banner = nullptr;
    Dormant<game::timedDeactivate>("banner", &banner)->time = 1;
    banner->SetActive(true);
    EXPECT_TRUE(log->Contains("Start timer", engine::LogLevel::Info));

    GameObject* shell = nullptr;
    auto* destructor = Dormant<game::TimedObjectDestructor>("shell", &shell);
    destructor->timeOut = 0.5f;
    destructor->detachChildren = true;
    GameObject* smoke = Make("smoke");
    // Parented before the shell wakes, so there is a child to detach when the time runs out. A
    // child still attached would be destroyed along with its parent.
    smoke->transform()->SetParent(shell->transform());
    shell->SetActive(true);

    RunFor(0.6f);
    EXPECT_TRUE(shell->IsDestroyed());
    EXPECT_FALSE(smoke->IsDestroyed()) << "children were let go first";
    EXPECT_TRUE(banner->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(banner->activeSelf());

    GameObject* hidden = Make("ios only");
    // No frame is stepped between adding the component and the check: the object goes inactive
    // during AddComponent itself.
    hidden->AddComponent<game::iOSGameObjectEnabler>();
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(SmallBehavioursTest, RotateTurnsAHundredDegreesPerSecondOfGameTime) {
    auto* rotate = Make("logo")->AddComponent<game::Rotate>();
    Step();  // first frame: Start takes the current angles
    float start = rotate->angle.y;
    // Ten frames of 0.05 s make 0.5 s, and at 100 degrees per second that is a turn of 50.
    Step(10, 0.05f);
    EXPECT_NEAR(rotate->angle.y - start, 50.0f, 1e-3f);
    // The angle field keeps growing past a full turn while the transform reports a wrapped value,
    // hence the remainder by 360.
    EXPECT_NEAR(rotate->transform()->eulerAngles().y, std::fmod(rotate->angle.y, 360.0f), 1e-2f);
    engine::Time::SetTimeScale(0.0f);
    // Another ten frames with time stopped must add nothing, so the expected difference is still
    // 50.
    Step(10, 0.05f);
    EXPECT_NEAR(rotate->angle.y - start, 50.0f, 1e-3f);
    // The time scale is set through a static call and not on an object owned by the test, so it is
    // put back before leaving.
    engine::Time::SetTimeScale(1.0f);
}

// The lists are parallel: index i gives the original, its spawn time, its lifetime and its place.
// Entries 0 and 1 are due at once and entry 2 at 1 s, and currentObj counts the entries already
// handled.
TEST_F(SmallBehavioursTest, ParticlesSpawnOnePerFrameInListOrder) {
    GameObject* spawnerObject = nullptr;
    auto* spawner = Dormant<game::_UIParticleSpawner>("spawner", &spawnerObject);
    GameObject* original = Make("spark");
    GameObject* place = Make("place");
    place->transform()->SetPosition({1, 2, 3});
    spawner->particleList = {original, original, original};
    spawner->particleSpawnTime = {0, 0, 1};
    spawner->particleDestroyTime = {5, 5, 0.5f};
    spawner->customPositions = {place->transform(), place->transform(), place->transform()};
    spawnerObject->SetActive(true);

    Step();
    EXPECT_EQ(spawner->currentObj, 1) << "the first copy on the first frame";
    ASSERT_TRUE(spawner->particleInternalList[0]);
    EXPECT_EQ(spawner->particleInternalList[0]->transform()->position(), engine::Vector3(1, 2, 3));
    Step();
    EXPECT_EQ(spawner->currentObj, 2) << "the second on the next frame, though it was due too";
    // Together with the two frames above this ends short of 1 s, so the third copy is still to
    // come; the next 0.1 s crosses its spawn time.
    RunFor(0.9f);
    EXPECT_EQ(spawner->currentObj, 2);
    RunFor(0.1f);
    EXPECT_EQ(spawner->currentObj, 3);
    // The routine finishes after its last entry instead of idling on.
    EXPECT_EQ(spawner->RunningRoutines("SpawnParticles"), 0);
    // The third copy lives 0.5 s and is gone after 0.6 s, while the first has 5 s and remains. The
    // slot stays in the list, but its handle tests false once the object is destroyed.
    RunFor(0.6f);
    EXPECT_FALSE(spawner->particleInternalList[2]) << "destroyed after its lifetime";
    EXPECT_TRUE(spawner->particleInternalList[0]);
}

// Entry 0 is complete and gets spawned. Entry 1 has a spawn time but neither a lifetime nor a
// position, so the routine logs it and ends with currentObj at 1 instead of reading past the
// shorter lists.
TEST_F(SmallBehavioursTest, ParticleListsShorterThanTheirObjectsStopTheSpawner) {
    GameObject* spawnerObject = nullptr;
    auto* spawner = Dormant<game::_UIParticleSpawner>("spawner", &spawnerObject);
    GameObject* original = Make("spark");
    spawner->particleList = {original, original};
    spawner->particleSpawnTime = {0, 0};
    spawner->particleDestroyTime = {1};
    spawner->customPositions = {Make("place")->transform()};
    spawnerObject->SetActive(true);
    Step(3);
    EXPECT_EQ(spawner->currentObj, 1);
    EXPECT_TRUE(log->Contains("entry 1 has no spawn time, lifetime or position"));
    EXPECT_EQ(spawner->RunningRoutines("SpawnParticles"), 0);
}

// Counted from the first frame, star i appears after (i + 1) delays of 0.5 s: star 0 at 0.5 s,
// star 1 at 1 s, star 2 at 1.5 s. With frames of 0.125 s, four frames make one delay, so star 2
// comes on the twelfth.
TEST_F(SmallBehavioursTest, StarsAppearOneEveryDelayAndThenStop) {
    GameObject* controllerObject = nullptr;
    auto* stars = Dormant<game::starFxController>("stars", &controllerObject);
    std::vector<GameObject*> star;
    for (int i = 0; i < 4; ++i) {
        star.push_back(Make("star" + std::to_string(i)));
        stars->starFX.emplace_back(star.back());
    }
    // One fewer than the listed stars, so that the count and not the list length decides where the
    // reveal stops.
    stars->ea = 3;
    stars->delay = 0.5f;
    controllerObject->SetActive(true);
    Step();
    EXPECT_FALSE(star[0]->activeSelf()) << "Start hides every star";

    Step(11, 0.125f);  // 1.395 s after the first frame
    EXPECT_TRUE(star[1]->activeSelf());
    EXPECT_FALSE(star[2]->activeSelf());
    Step(1, 0.125f);  // 1.52 s
    EXPECT_TRUE(star[2]->activeSelf());
    // Sixteen frames are 2 s, or four more delays: ample time for a fourth star to appear if the
    // count were ignored.
    Step(16, 0.125f);
    EXPECT_TRUE(stars->isEnd);
    EXPECT_FALSE(star[3]->activeSelf()) << "only ea stars are shown";
    EXPECT_EQ(game::starFxController::myStarFxController.get(), stars);
}

// Three stars are wanted but one is listed. Star 0 can be shown, index 1 is missing, and the
// reveal stops there with isEnd set, so code that polls isEnd still sees the reveal finish.
TEST_F(SmallBehavioursTest, MoreStarsThanListedEndTheRevealWithAnError) {
    GameObject* controllerObject = nullptr;
    auto* stars = Dormant<game::starFxController>("stars", &controllerObject);
    stars->starFX = {Make("only star")};
    stars->ea = 3;
    stars->delay = 0.1f;
    controllerObject->SetActive(true);
    RunFor(1.0f);
    EXPECT_TRUE(stars->isEnd);
    EXPECT_TRUE(log->Contains("no star 1 to show"));
}

TEST_F(SmallBehavioursTest, VehiclesAreTheChildrenButTheWaypoints) {
    GameObject* holder = nullptr;
    auto* finder = Dormant<game::FindAllVehicles>("vehicles", &holder);
    // The excluded name stands between the other two, which shows that skipping it neither ends
    // the search nor disturbs the child order.
    for (const char* name : {"Tank", "WayPoints", "Heli"})
        Make(name)->transform()->SetParent(holder->transform());
    // The list is filled during activation, with no frame needed, so the children have to be
    // attached beforehand.
    holder->SetActive(true);
    ASSERT_EQ(finder->vehicles.size(), 2u);
    EXPECT_EQ(finder->vehicles[0]->name, "Tank");
    EXPECT_EQ(finder->vehicles[1]->name, "Heli");
    EXPECT_EQ(game::FindAllVehicles::instance.get(), finder);
}

// Both bodies sit where Make puts them, overlapping the trigger, and differ just in their tag. One
// call after three steps shows that the Enemy is filtered out and that staying inside the zone
// does not fire again.
TEST_F(SmallBehavioursTest, TriggerMessagesOnlyForTheTargetTag) {
    engine::InstallPhysics(*engine);
    GameObject* zone = nullptr;
    auto* message = Dormant<game::OnTriggerEnterMessage>("zone", &zone);
    zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    message->targetTag = "Player";
    int fired = 0;
    message->action.AddListener([&] { ++fired; });

    for (const char* tag : {"Enemy", "Player"}) {
        GameObject* body = Make(tag);
        body->tag = tag;
        body->AddComponent<engine::BoxCollider>();
        auto* rb = body->AddComponent<engine::Rigidbody>();
        // Without gravity and kinematic, the bodies hold their place, so the overlap lasts through
        // the steps.
        rb->SetUseGravity(false);
        rb->SetIsKinematic(true);
    }
    zone->SetActive(true);
    Step(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(SmallBehavioursTest, LeaderboardRelaysFireTheirEvents) {
    GameObject* panel = nullptr;
    auto* relay = Dormant<game::OnEnableScriptLeaderboard>("panel", &panel);
    relay->DelayTime = 0.5f;
    int started = 0, disabled = 0, completed = 0;
    relay->InvokeFunc.AddListener([&] { ++started; });
    relay->InvokeDisFunc.AddListener([&] { ++disabled; });
    relay->OnAnimCompleteEvent.AddListener([&] { ++completed; });
    auto* body = panel->AddComponent<engine::Rigidbody>();
    // The body starts kinematic and the animator starts disabled, so that RigidBodyOn has two
    // visible changes to make later.
    body->SetIsKinematic(true);
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    panel->SetActive(true);

    // With a delay of 0.5 s the start event is still outstanding at 0.4 s and has fired once by
    // 0.6 s.
    RunFor(0.4f);
    EXPECT_EQ(started, 0);
    RunFor(0.2f);
    EXPECT_EQ(started, 1);
    relay->OnCompleteScene();
    EXPECT_EQ(completed, 1);

    relay->RigidBodyOn();
    // RigidBodyOn is given time to act: its effect is checked after 0.6 s, longer than the 0.5 s
    // delay.
    RunFor(0.6f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(animator->enabled());

    // Despite its name the call leaves the component readable: it is disabled and the disable
    // event has fired once by the time the call returns.
    relay->DestroyObject();
    EXPECT_FALSE(relay->enabled());
    EXPECT_EQ(disabled, 1);
}

TEST_F(SmallBehavioursTest, TheDepthFixChangesOnlyThisRenderersThirteenthMaterial) {
    // This vector owns the materials. The renderer is handed raw pointers to them, so it must
    // outlive their use below.
    std::vector<std::unique_ptr<engine::Material>> assets;
    GameObject* model = nullptr;
    Dormant<game::ZbufferFix>("model", &model);
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    // Thirteen entries make index 12 the last one, which is the slot the fix works on. Each starts
    // with _ZWrite at 0, so a change to 1 is visible.
    for (int i = 0; i < 13; ++i) {
        assets.push_back(std::make_unique<engine::Material>());
        assets.back()->SetInt("_ZWrite", 0);
        renderer->sharedMaterials.emplace_back(assets.back().get());
    }
    model->SetActive(true);
    Step();
    auto* fix = model->GetComponent<game::ZbufferFix>();
    ASSERT_TRUE(fix->_mat);
    EXPECT_EQ(fix->_mat->GetInt("_ZWrite"), 1);
    // A different address proves that the fix wrote to a copy. Writing to the shared asset would
    // alter each renderer that uses it.
    EXPECT_NE(fix->_mat.get(), assets[12].get());
    EXPECT_EQ(assets[12]->GetInt("_ZWrite"), 0) << "the shared asset is left alone";
}

// With one material there is no index 12. The fix reports the count and leaves _mat empty instead
// of indexing past the end.
TEST_F(SmallBehavioursTest, TheDepthFixChecksTheMaterialCount) {
    GameObject* model = nullptr;
    Dormant<game::ZbufferFix>("model", &model);
    auto material = std::make_unique<engine::Material>();
    model->AddComponent<engine::MeshRenderer>()->sharedMaterials.emplace_back(material.get());
    model->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains("the renderer has 1 materials, the fix needs 13"));
    EXPECT_FALSE(model->GetComponent<game::ZbufferFix>()->_mat);
}

TEST_F(SmallBehavioursTest, TheTouchControlsFollowTheStoredChoice) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        // Both preferences are stored before the toggle exists, because it picks them up when it
        // starts.
        engine::Prefs::SetInt("touch", stored);
        engine::Prefs::SetInt("MobileDevice", 1);
        GameObject* controls = Make(game::toggleControls::kTouchControlsObject);
        auto* controller = controls->AddComponent<engine::Animator>();  // any behaviour stands in
        auto* toggle = Make("toggle")->AddComponent<game::toggleControls>();
        Step();
        EXPECT_EQ(toggle->mobileDevice, 1);
        EXPECT_EQ(toggle->myController.get(), controller);
        EXPECT_EQ(controller->enabled(), stored != 0);
        engine::Object::Destroy(controls);
        // The old controls have to be gone before the next round, which looks them up by the same
        // name, and before the lone toggle below, which must find none.
        Step();
    }
    auto* lone = Make("toggle")->AddComponent<game::toggleControls>();
    Step();
    EXPECT_FALSE(lone->myController) << "no touch controls in the scene: nothing to switch";
}

// The controls toggle, then a label drawn after it in the same GUI pass.
class LabelledToggle : public game::toggleControls {
    VANTREL_TYPE(LabelledToggle, game::toggleControls)

protected:
    // The base call comes first because it sets the GUI depth and background colour. A label drawn
    // afterwards in the same pass inherits both, which lets the test read state that is otherwise
    // internal to the pass.
    void OnGUI() override {
        toggleControls::OnGUI();
        engine::GUI::Label(engine::Rect(0, 0, 10, 10), "after");
    }
};

TEST_F(SmallBehavioursTest, TheTouchControlsDrawAtDepthTwoOnAClearBackground) {
    // The subclass is local to these tests, so RegisterCoreTypes does not cover it and it is
    // registered here before being added to an object.
    engine::TypeRegistry::Instance().Register<LabelledToggle>();
    engine::InstallGUI(*engine);
    Make("toggle")->AddComponent<LabelledToggle>();
    Step();
    const engine::GUIDrawItem* after = engine::GUISystem::Current().FindLabel("after");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->depth, 2);
    EXPECT_EQ(after->backgroundColor, engine::Color::clear());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("toggleControls");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("Buttons"), nullptr) << "scenes may list its button textures";
}

}  // namespace

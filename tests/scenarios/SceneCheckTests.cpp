// The scene checker: every build-list scene loaded as the app loads it (Boot first, the result
// screen laid over a level), a few frames run, and the wiring of the shipped data checked: no
// error line; every widget a pointer can press reachable where it is drawn at three screen sizes;
// every event binding resolvable; every interface a placed component asks for implemented by a
// placed one; references carrying what the code drives; every popup with a close control; every
// scene reachable from Boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/enemies/spider/ILevelEndState.h"
#include "game/flow/ILevelEndHud.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/player/UIButton.h"
#include "game/weapons/IEarnAmmo.h"
#include "support/EngineFixture.h"
#include "support/WidgetClicks.h"

namespace {

using engine::Component;
using engine::GameObject;

// What the checker finds wrong today whose mends belong to other work: each entry is a finding's
// key, alone or after the name of the one scene it is known in. Shrink it as they are mended.
const std::set<std::string> kKnownGaps = {
    // Development scenes no player road leads to: the voxel ones do not load with the game's types
    // alone; the ranges place a player rig without the HUD it writes to, and after the first scene
    // the interface root shows its HUD for the levels only (the weapons range has no generator to
    // add one through).
    "load Sample",
    "load VoxelGallery",
    "WeaponsRange: error: FPSRigidBodyWalker: no UIInputManager; sprinting needs its direction flags",
    "WeaponsRange: error: Movement: no UIInputManager; the direction flags are not written",
    "WeaponsRange: error: Weapon: no HUD ammunition text to write",
    "DroneRange: error: FPSRigidBodyWalker: no UIInputManager; sprinting needs its direction flags",
    "DroneRange: error: Movement: no UIInputManager; the direction flags are not written",
    "DroneRange: error: Weapon: no HUD ammunition text to write",
    "reach Sample",
    "reach VoxelGallery",
    "reach WeaponsRange",
    "reach DroneRange",
};

// The screens the interface root switches per scene: a widget under a hidden one is checked in
// the scenes that show it.
std::vector<GameObject*> SwitchedScreens() {
    std::vector<GameObject*> out;
    if (game::UIManager* ui = game::UIManager::instance.Alive()) {
        if (GameObject* g = ui->m_GamePlayCanvas.Alive()) out.push_back(g);
        if (GameObject* g = ui->m_MenuCanvas.Alive()) out.push_back(g);
    }
    return out;
}

std::string PathOf(GameObject* g) {
    std::string path = g->name;
    for (GameObject* p = g->ParentObject(); p; p = p->ParentObject()) path = p->name + "/" + path;
    return path;
}

void Walk(GameObject* g, const std::function<void(GameObject*)>& visit) {
    visit(g);
    for (engine::Transform* child : g->transform()->Children())
        if (!child->gameObject()->IsDestroyed()) Walk(child->gameObject(), visit);
}

std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> out;
    for (auto& scene : engine::Engine::Current().Scenes())
        if (scene->isLoaded())
            for (GameObject* root : scene->GetRootGameObjects()) Walk(root, [&](GameObject* g) { out.push_back(g); });
    return out;
}

bool TakesPointer(GameObject* g) {
    for (auto& c : g->Components()) {
        if (c->IsDestroyed() || !dynamic_cast<engine::IPointerHandler*>(c.get())) continue;
        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
        if (b && !b->enabled()) continue;
        auto* s = dynamic_cast<engine::Selectable*>(c.get());
        if (s && !s->interactable) continue;  // a bar that only shows a value
        return true;
    }
    return false;
}

template <typename F>
void EachBinding(GameObject* g, F f) {
    auto list = [&](Component* c, const std::vector<engine::EventBinding>& bindings) {
        for (const auto& b : bindings) f(c, b);
    };
    for (auto& c : g->Components()) {
        if (auto* b = dynamic_cast<engine::Button*>(c.get())) list(b, b->onClick.bindings);
        if (auto* t = dynamic_cast<engine::Toggle*>(c.get())) list(t, t->onValueChanged.bindings);
        if (auto* s = dynamic_cast<engine::Slider*>(c.get())) list(s, s->onValueChanged.bindings);
        if (auto* i = dynamic_cast<engine::InputField*>(c.get())) {
            list(i, i->onValueChanged.bindings);
            list(i, i->onEndEdit.bindings);
        }
        if (auto* u = dynamic_cast<game::UIButton*>(c.get())) {
            list(u, u->onDown.bindings);
            list(u, u->onUp.bindings);
        }
    }
}

bool Answers(engine::Object& target, const std::string& method) {
    if (auto* g = dynamic_cast<GameObject*>(&target)) {
        if (g->GetType().FindMethod(method)) return true;
        for (auto& c : g->Components())
            if (!c->IsDestroyed() && c->GetType().FindMethod(method)) return true;
        return false;
    }
    return target.GetType().FindMethod(method) != nullptr;
}

// A control that closes `panel`: a binding that hides it (or an object above the control within
// it), or a pressable widget whose name says it closes.
bool HasCloseControl(GameObject* panel) {
    bool found = false;
    Walk(panel, [&](GameObject* g) {
        EachBinding(g, [&](Component*, const engine::EventBinding& b) {
            auto* target = dynamic_cast<GameObject*>(b.target.Alive());
            if (b.method == "SetActive" && target && !b.argument.AsBool()) {
                for (GameObject* p = g; p; p = p->ParentObject()) found = found || p == target;
            }
            // A decline leaves the popup's scene with it (the save-me scenario walks that road).
            for (const char* word : {"Close", "Resume", "Collect", "Claim", "Back", "DontSave", "NoThanks"})
                found = found || b.method.find(word) != std::string::npos;
        });
        if (g != panel && TakesPointer(g))
            for (const char* word : {"Close", "Back", "Resume", "Collect", "Decline"})
                found = found || g->name.find(word) != std::string::npos;
    });
    return found;
}

struct Interface {
    const char* name;
    std::vector<std::string> askers;  // component types that use it
    std::function<bool(Component*)> implements;
};

class SceneCheck : public testing_support::EngineFixture, public ::testing::WithParamInterface<std::string> {
protected:
    SceneCheck() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        engine::Screen::SetResolution(1920, 1080);
        listener = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene& scene, engine::LoadSceneMode) { RecordHidden(scene.name()); });
    }
    ~SceneCheck() override {
        engine::SceneManager::sceneLoaded.Remove(listener);
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Screen::SetResolution(1920, 1080);
    }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    void Find(const std::string& key, const std::string& detail) { findings[key].push_back(detail); }

    /// The menu's button a player takes to `scene`, for the scenes the menu prepares the way to.
    static const char* MenuButtonTo(const std::string& scene) {
        for (auto [to, button] : {std::pair{"WeaponUpgrade", "Weapons"}, {"Tutorial", "Tutorial"}})
            if (scene == to) return button;
        return nullptr;
    }

    void LoadAsTheAppDoes(const std::string& name) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        for (int i = 0; i < 180 && Active() != "Menu"; ++i) Step(1, 1.0f / 60.0f);
        ASSERT_EQ(Active(), "Menu") << "the splash leads to the menu";
        if (name == "UIPointSystem") {
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level3"));
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow("UIPointSystem", engine::LoadSceneMode::Additive));
        } else if (const char* button = MenuButtonTo(name)) {
            // The menu's button leads there, and sets the interface root up for it on the way.
            Step(300, 1.0f / 60.0f);
            ASSERT_TRUE(testing_support::WaitUntilGone(*engine, "LoadingCanvas")) << "the sign-in overlay";
            for (const char* notice : {"TutorialPanel", "EarnSatPanel", "LeaderboardTutorial", "DailyRewardPopUp"})
                if (GameObject* shown = GameObject::Find(notice)) shown->SetActive(false);
            ASSERT_TRUE(testing_support::ClickWidget(*engine, button));
            for (int i = 0; i < 300 && (Active() != name || game::UIManager::instance->loader->gameObject()->activeSelf()); ++i)
                Step(1, 1.0f / 60.0f);
            ASSERT_EQ(Active(), name);
        } else if (name != "Boot" && name != "Menu" && !engine::SceneManager::LoadSceneNow(name)) {
            Find("load " + name, "");
            return;
        }
        Step(10, 1.0f / 60.0f);
    }

    void CheckErrors() {
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) Find("error: " + e.text, "");
    }

    static void LayOut() {
        for (auto& scene : engine::Engine::Current().Scenes())
            for (GameObject* root : scene->GetRootGameObjects())
                if (auto* c = root->GetComponent<engine::Canvas>()) c->Layout();
    }

    // Each pressable widget as a player meets it, at each screen size: its hidden panels opened,
    // and the popups that opened since their scene loaded (a first-run notice, the daily gift)
    // closed again, as the player closes them.
    void CheckWidgets() {
        std::vector<GameObject*> screens = SwitchedScreens();
        std::vector<GameObject*> popups;
        for (GameObject* g : AllObjects())
            if (g->activeSelf() && hiddenInData.count(PathOf(g))) popups.push_back(g);
        for (GameObject* w : AllObjects()) {
            if (!TakesPointer(w)) continue;
            std::vector<GameObject*> closed;
            for (GameObject* p : popups) {
                bool above = false;
                for (GameObject* g = w; g; g = g->ParentObject()) above = above || g == p;
                if (!above) {
                    p->SetActive(false);
                    closed.push_back(p);
                }
            }
            std::vector<GameObject*> opened;
            bool hiddenScreen = false;
            for (GameObject* g = w; g; g = g->ParentObject()) {
                if (g->activeSelf()) continue;
                if (std::find(screens.begin(), screens.end(), g) != screens.end()) hiddenScreen = true;
                opened.push_back(g);
            }
            if (hiddenScreen) {
                for (GameObject* p : closed) p->SetActive(true);
                continue;
            }
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
            // The panel's own code may hide it as the panel opens (an offer's earn button while
            // offline): no player meets it in this state.
            const bool shown = w->activeInHierarchy();
            for (auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2400, 1080}}) {
                if (!shown) break;
                engine::Screen::SetResolution(width, height);
                LayOut();
                if (auto reachable = testing_support::Reachable(w); !reachable) {
                    Find("widget " + PathOf(w), std::to_string(width) + "x" + std::to_string(height) + ": " +
                                                    reachable.message());
                    break;
                }
            }
            for (GameObject* g : opened) g->SetActive(false);
            for (GameObject* p : closed) p->SetActive(true);
        }
        engine::Screen::SetResolution(1920, 1080);
        LayOut();
    }

    void CheckBindings() {
        for (GameObject* g : AllObjects())
            EachBinding(g, [&](Component*, const engine::EventBinding& b) {
                engine::Object* target = b.target.Alive();
                if (!target) Find("binding " + PathOf(g) + " " + b.method, "its target is missing");
                else if (!Answers(*target, b.method))
                    Find("binding " + PathOf(g) + " " + b.method, "nothing on the target has the method");
            });
    }

    void CheckInterfaces() {
        const std::vector<Interface> interfaces = {
            {"IEarnAmmo", {"Weapon"}, [](Component* c) { return dynamic_cast<game::IEarnAmmo*>(c) != nullptr; }},
            {"ILevelEndHud", {"EnemyCounter"},
             [](Component* c) { return dynamic_cast<game::ILevelEndHud*>(c) != nullptr; }},
            {"ILevelEndState", {"SpiderbotController"},
             [](Component* c) { return dynamic_cast<game::ILevelEndState*>(c) != nullptr; }},
        };
        std::vector<Component*> components;
        for (GameObject* g : AllObjects())
            for (auto& c : g->Components())
                if (!c->IsDestroyed()) components.push_back(c.get());
        for (const Interface& i : interfaces) {
            std::string asker;
            for (Component* c : components)
                for (const auto& a : i.askers)
                    if (IsA(*c, a)) asker = c->GetType().Name();
            if (asker.empty()) continue;
            bool implemented = std::any_of(components.begin(), components.end(), i.implements);
            if (!implemented) Find(std::string("interface ") + i.name, "asked for by " + asker);
        }
    }

    static bool IsA(const Component& c, const std::string& typeName) {
        for (const engine::TypeInfo* t = &c.GetType(); t; t = t->Base())
            if (t->Name() == typeName) return true;
        return false;
    }

    // References whose object must carry the component the code drives through them.
    void CheckReferences() {
        game::UIManager* ui = game::UIManager::instance.Alive();
        if (!ui) return;
        struct Need {
            const char* field;
            GameObject* object;
            const char* component;
        } needs[] = {{"saveMe", ui->saveMe.Alive(), "UISaveMe"}};
        for (const Need& n : needs) {
            bool carries = false;
            if (n.object)
                for (auto& c : n.object->Components()) carries = carries || IsA(*c, n.component);
            if (!carries) Find(std::string("reference UIManager.") + n.field, std::string("needs a ") + n.component);
        }
    }

    // A popup is a hidden backdrop (a rectangle with a raycast-target picture, not itself pressed)
    // holding widgets, or an empty one still to be filled.
    void CheckCloseControls() {
        for (GameObject* g : AllObjects()) {
            if (g->activeSelf() || !g->GetComponent<engine::RectTransform>() || TakesPointer(g)) continue;
            auto* backdrop = g->GetComponent<engine::Image>();
            if (!backdrop || !backdrop->raycastTarget) continue;
            bool holdsWidgets = false;
            Walk(g, [&](GameObject* o) { holdsWidgets = holdsWidgets || (o != g && TakesPointer(o)); });
            bool empty = g->transform()->Children().empty();
            if ((holdsWidgets || empty) && !HasCloseControl(g)) Find("close " + g->name, PathOf(g));
        }
    }

    void Report() {
        std::ostringstream failures;
        for (const auto& [key, details] : findings) {
            if (kKnownGaps.count(key) || kKnownGaps.count(GetParam() + ": " + key)) continue;
            failures << key;
            for (const auto& d : details)
                if (!d.empty()) failures << "\n    " << d;
            failures << "\n";
        }
        EXPECT_EQ(failures.str(), "") << "in " << GetParam();
        // A gap of this scene that is mended no longer hides anything: it comes off the list.
        std::string mended;
        const std::string own = GetParam() + ": ";
        for (const std::string& gap : kKnownGaps)
            if (gap.rfind(own, 0) == 0 && !findings.count(gap.substr(own.size()))) mended += gap + "\n";
        EXPECT_EQ(mended, "") << "known gaps no longer found: take them off the list";
    }

    std::map<std::string, std::vector<std::string>> findings;
    // The paths of the objects the loaded scenes' data hide.
    void RecordHidden(const std::string& scene) {
        std::ifstream in(engine::Files::DataPath() + "/scenes/" + scene + ".json");
        auto j = nlohmann::json::parse(in, nullptr, false, true);
        if (!j.is_object() || !j.contains("objects")) return;
        std::map<int, const nlohmann::json*> byId;
        for (const auto& o : j["objects"]) byId[o.value("id", 0)] = &o;
        for (const auto& o : j["objects"]) {
            if (o.value("active", true)) continue;
            std::string path = o.value("name", "");
            for (int p = o.value("parent", 0); byId.count(p); p = byId[p]->value("parent", 0))
                path = byId[p]->value("name", "") + "/" + path;
            hiddenInData.insert(path);
        }
    }
    std::set<std::string> hiddenInData;
    int listener = 0;
};

std::vector<std::string> BuildList() {
    std::ifstream in(engine::Files::DataPath() + "/scenes/build.json");
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (j.is_object() && j.contains("scenes"))
        for (const auto& s : j["scenes"]) out.push_back(s.get<std::string>());
    return out;
}

TEST_P(SceneCheck, TheSceneIsWiredForAPlayer) {
    LoadAsTheAppDoes(GetParam());
    if (HasFatalFailure()) return;
    if (findings.count("load " + GetParam())) return Report();
    CheckErrors();
    CheckBindings();
    CheckInterfaces();
    CheckReferences();
    CheckCloseControls();
    CheckWidgets();
    Report();
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneCheck, ::testing::ValuesIn(BuildList()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Scenes named in another scene's data, and the moves the code makes by name (each with the
// scene that makes it).
TEST(SceneRoad, EveryBuildListSceneIsReachableFromBoot) {
    const std::vector<std::string> scenes = BuildList();
    ASSERT_FALSE(scenes.empty());
    std::multimap<std::string, std::string> edges = {
        {"Boot", "Menu"},          {"Menu", "LevelSelect"},   {"Menu", "Tutorial"},
        {"Menu", "WeaponUpgrade"}, {"Tutorial", "LevelSelect"}, {"LevelSelect", "LevelSelect1"},
        {"LevelSelect1", "LevelSelect"},
    };
    // A map's platform of level n starts "Level<n>", past six "LevelExt-<n - 6>"; a finished
    // mission lays the result screen over itself.
    for (int n = 1; n <= 12; ++n) {
        std::string level = n <= 6 ? "Level" + std::to_string(n) : "LevelExt-" + std::to_string(n - 6);
        edges.insert({n <= 6 ? "LevelSelect" : "LevelSelect1", level});
        edges.insert({level, "UIPointSystem"});
    }
    for (const std::string& from : scenes) {
        std::ifstream in(engine::Files::DataPath() + "/scenes/" + from + ".json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const std::string& to : scenes)
            if (to != from && text.find("\"" + to + "\"") != std::string::npos) edges.insert({from, to});
    }
    std::set<std::string> reached = {"Boot"};
    std::vector<std::string> todo = {"Boot"};
    while (!todo.empty()) {
        std::string at = todo.back();
        todo.pop_back();
        auto [first, last] = edges.equal_range(at);
        for (auto it = first; it != last; ++it)
            if (reached.insert(it->second).second) todo.push_back(it->second);
    }
    std::string unreached, mended;
    for (const std::string& s : scenes) {
        if (!reached.count(s) && !kKnownGaps.count("reach " + s)) unreached += s + " ";
        if (reached.count(s) && kKnownGaps.count("reach " + s)) mended += s + " ";
    }
    EXPECT_EQ(unreached, "");
    EXPECT_EQ(mended, "") << "reached now: take them off the known gaps";
}

}  // namespace

namespace {

// Registered component types no shipped scene or template places, each group with its reason.
// The first groups stay: no player meets these where the Parts put them. The last groups are
// still to be placed where a player meets them; take each off as it is placed (the test says so).
struct Unplaced {
    const char* reason;
    std::vector<const char*> types;
};
const std::vector<Unplaced> kUnplaced = {
    {"the engine's catalogue: bases of what scenes place, or pieces the game's data has no use for",
     {"Transform", "Renderer", "Graphic", "Selectable", "ToggleGroup", "RawImage", "GUITexture",
      "MeshCollider", "TerrainCollider", "FixedJoint", "SpringJoint", "LineRenderer", "TrailRenderer",
      "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"}},
    {"platform-only: the touch package's own button (the HUD's controls are UIButtons), the mobile "
     "platforms' switches",
     {"TouchButton", "AutoAndroidOff", "iOSGameObjectEnabler"}},
    {"base classes: each level places the enemy, its brain and its gun derived from them",
     {"BaseEnemy", "BaseEnemyStateMachine", "BaseEnemyWeapon"}},
    {"no behaviour to meet: empty components, and the ad pause whose operations do nothing",
     {"GameCamera", "PlayerPresets", "MasterVolume", "GamePauseTool"}},
    {"twins of placed components: the keyboard input and look variants, and the second stand-alone login "
     "that would log the player in twice",
     {"InputControlKeyboard", "MouseLook", "SmoothMouseLookKeyboard", "PlayfabManager"}},
    {"the scenes' toolbox: relays, rotators, timers and a camera follower that no code refers to and "
     "that the Parts name no scene for",
     {"DelegateDispatcher", "OnTriggerEnterMessage", "Rotate", "RotateAroundTarget2", "RotateLevels", "Spin",
      "ThirdPersonCamera", "ZbufferFix", "_UIParticleSpawner", "fireParticleFX",
      "FindAllVehicles", "starFxController"}},
    {"not met on a player's road: the maps' own difficulty row and start button choose the difficulty "
     "(the popup's only opener is a level-end button off the road); the older gun stand charges the old "
     "gold no weapon code reads, so a player would pay for nothing; the hand-over screens wait for the "
     "maker's mobile plug-in, whose status never reads as finished here (the floating block only opens "
     "the second of them)",
     {"UIDifficultyButton", "UIDifficultySelection", "BuyGun", "TransitionAnimationsManager",
      "TransitionAnimationsManager2", "TransitionPopupManager", "EtherBlock"}},
    {"made in play, never by data: the radar gives each blip it creates its target",
     {"NavBlipReference"}},
    {"would work against what is placed: the canvas already scales with the screen (the text scaler "
     "would scale the HUD twice); the blood overlay is the pain fade a player sees (the older fade has "
     "no caller); the head bob would lag the camera's kick by a frame",
     {"TextScalingScript", "PainFade", "PositionAndHeadBobbing"}},
    {"nothing to act on: the scope attachments carry no lens, no level draws a banner in the world, the "
     "damage senders are fired by animation events and triggers no content has",
     {"deactivateLens", "BannerController", "TriggerDamageSender", "RayDamageSender"}},
    // Still to be placed.
    {"still to be placed where a player meets them",
     {"KillOnExit", "AimingSnap", "DragRigidbody", "AddForceRBody", "LookAtPlayer", "Stopper"}},
};

// The component types of every shipped scene and template, by the name the registry finds them.
std::set<const engine::TypeInfo*> PlacedTypes() {
    std::set<const engine::TypeInfo*> placed;
    const auto& registry = engine::TypeRegistry::Instance();
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(engine::Files::DataPath() + "/" + folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            auto j = nlohmann::json::parse(in, nullptr, false, true);
            if (!j.is_object() || !j.contains("objects")) continue;
            for (const auto& o : j["objects"])
                for (const auto& c : o.value("components", nlohmann::json::array()))
                    if (const engine::TypeInfo* t = registry.Find(c.value("type", ""))) placed.insert(t);
        }
    return placed;
}

TEST(ScenePlacement, EveryRegisteredComponentTypeIsPlacedBySomeShippedSceneOrTemplate) {
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(registry);
    testing_support::RegisterGameTypes();
    const auto placed = PlacedTypes();
    ASSERT_FALSE(placed.empty());
    std::map<std::string, std::string> listed;
    for (const Unplaced& group : kUnplaced)
        for (const char* type : group.types) listed[type] = group.reason;
    std::string unplaced, nowPlaced, unknown;
    for (const auto& [type, reason] : listed) {
        const engine::TypeInfo* t = registry.Find(type);
        if (!t) unknown += type + std::string(" ");
        else if (placed.count(t)) nowPlaced += type + std::string(" ");
    }
    // Abstract types cannot be placed by data at all.
    for (const engine::TypeInfo* t : registry.All())
        if (t->IsA(Component::StaticType()) && t->factory && !placed.count(t) && !listed.count(t->Name()))
            unplaced += t->Name() + " ";
    EXPECT_EQ(unplaced, "") << "placed by no shipped scene or template";
    EXPECT_EQ(nowPlaced, "") << "placed now: take them off the list";
    EXPECT_EQ(unknown, "") << "listed but not registered";
}

}  // namespace

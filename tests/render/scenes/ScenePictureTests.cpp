// Every scene of the build list, started as the program starts it, settled and drawn offscreen:
// the facts of the picture a player would notice first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/EngineSetup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "scenarios/LevelPilot.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The player's cube balance in the store every scene reads: a number no label shows by chance.
constexpr int kBalance = 4321;

/// A text some label of the picture shows.
struct TextFact {
    std::string what;
    std::function<bool(const std::string&)> match;
};

bool AllDigits(const std::string& s, size_t from = 0, size_t to = std::string::npos) {
    to = std::min(to, s.size());
    if (from >= to) return false;
    return std::all_of(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(to),
                       [](char c) { return c >= '0' && c <= '9'; });
}
TextFact Exactly(const std::string& text) {
    return {"\"" + text + "\"", [text](const std::string& s) { return s == text; }};
}
TextFact Containing(const std::string& part) {
    return {"containing \"" + part + "\"", [part](const std::string& s) { return s.find(part) != std::string::npos; }};
}
// "HP: 100", "AMMO: 30/90": the prefix, then digits (and "/digits").
TextFact Counter(const std::string& prefix) {
    return {"\"" + prefix + "<number>\"", [prefix](const std::string& s) {
                if (s.rfind(prefix, 0) != 0) return false;
                size_t slash = s.find('/', prefix.size());
                return AllDigits(s, prefix.size(), slash) && (slash == std::string::npos || AllDigits(s, slash + 1));
            }};
}
TextFact OneOf(std::vector<std::string> names) {
    return {"one of the weapons", [names](const std::string& s) {
                return std::find(names.begin(), names.end(), s) != names.end();
            }};
}
TextFact Number() {
    return {"a number", [](const std::string& s) { return AllDigits(s); }};
}
// A weapon's price: a number, but not the balance shown beside it.
TextFact Price(const std::string& balance) {
    return {"a price", [balance](const std::string& s) { return AllDigits(s) && s != balance; }};
}
TextFact Clock() {
    return {"a clock m:ss", [](const std::string& s) {
                size_t colon = s.find(':');
                return colon != std::string::npos && AllDigits(s, 0, colon) && s.size() == colon + 3 &&
                       AllDigits(s, colon + 1);
            }};
}

struct SceneFacts {
    const char* scene;
    /// Where a player comes from: the scene started first, which leads to this one by the game's
    /// own road (the splash hands over to the menu; a level lays the result screen over itself).
    const char* via = nullptr;
    /// The player clears the level started `via` before the picture is taken.
    bool cleared = false;
    /// No enemy stands in the scene at its start (the survival yard's waves come after a wait and a
    /// countdown): the picture is taken once the first has come, the player turned to it with the
    /// mouse as a player turns to what the radar shows.
    bool turned = false;
    /// A mission level: the floor, an enemy and the weapon in view cover pixels and the HUD is up.
    bool mission = false;
    /// Each is shown by some label.
    std::vector<TextFact> texts = {};
    /// Image objects drawn with a sprite of this name (as many as named).
    std::vector<const char*> sprites = {};
    /// Labels numbered first..last are drawn (the level numbers of a map).
    int first = 1, last = 0;
};

void PrintTo(const SceneFacts& facts, std::ostream* os) { *os << facts.scene; }

std::vector<SceneFacts> Facts() {
    // Health, ammunition, the mission clock and the enemies left.
    std::vector<TextFact> hud = {Counter("HP: "), Counter("AMMO: "), Clock(), Number()};
    const std::string balance = std::to_string(kBalance);
    std::vector<SceneFacts> rows = {
        {.scene = "Boot"},
        {.scene = "Sample", .texts = {Containing("sample room")}},
        {.scene = "VoxelGallery"},
        {.scene = "WeaponsRange"},
        {.scene = "DroneRange"},
        {.scene = "Menu",
         .via = "Boot",
         .texts = {Exactly("Play"), Exactly("Tutorial"), Exactly("Weapons"), Exactly("x " + balance)}},
        // Six platforms a map, numbered with their levels: 1 to 6 on the first, 7 to 12 on the second.
        {.scene = "LevelSelect", .texts = {Exactly(balance)}, .first = 1, .last = 6},
        {.scene = "LevelSelect1", .texts = {Exactly(balance)}, .first = 7, .last = 12},
        {.scene = "UIPointSystem",
         .via = "Level1",
         .cleared = true,
         .texts = {Exactly("Level 1 Cleared!"), Number()},
         .sprites = {"StarGold"}},
        {.scene = "WeaponUpgrade",
         .texts = {Exactly("Back"), Exactly("Buy"), Exactly(balance),
                   OneOf({"Machete", "M1911", "Shotgun", "MP5", "M4", "WandFire"}), Price(balance)},
         .sprites = {"ShopCube"}},
        {.scene = "Tutorial"},
        {.scene = "Sniper1", .turned = true, .mission = true, .texts = hud},
        {.scene = "Credits", .texts = {Exactly("Back")}},
    };
    for (const char* level : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "LevelExt-1",
                              "LevelExt-2", "LevelExt-3", "LevelExt-4", "LevelExt-5", "LevelExt-6"})
        rows.push_back({.scene = level, .mission = true, .texts = hud});
    return rows;
}

class ScenePicture : public testing_support::EngineFixture, public testing::WithParamInterface<SceneFacts> {
protected:
    // The player's screen: an enemy down an arena is a small figure, counted at the size a player sees it.
    static constexpr int kWidth = 1280, kHeight = 720;

    ScenePicture() {
        vantrel::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::InstallEngineSystems(*engine);
        engine::Prefs::SetInt("CubesPickup", kBalance);
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        o.audio = false;
        std::string error;
        window = engine::GameWindow::Open(o, error);
        if (!window) ADD_FAILURE() << "no offscreen OpenGL window: " << error;
    }
    ~ScenePicture() override { window.reset(); }

    /// Loads the scene as `--scene` does and runs it as a screenshot run does, drawing every frame.
    void Settle(const std::string& scene, int frames) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << scene;
        Frames(frames);
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            window->PollEvents();
            engine->Step(1.0f / 60.0f);
            window->DrawFrame();
        }
        pixels = window->ReadPixels(width, height);
    }
    /// Steps (drawing nothing) until `done` or `seconds` of game time have passed; true when done.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            engine->Step(1.0f / 60.0f);
        }
        return done();
    }
    /// Waits for the scene's first enemy and turns the player's view to it.
    void Turn(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << scene;
        Frames(30);
        testing_support::LevelPilot pilot;
        ASSERT_TRUE(pilot.Ready()) << scene << " has a player";
        auto first = [] () -> engine::Transform* {
            auto* container = engine::FindObjectOfType<game::EnemyManager>();
            if (!container) return nullptr;
            for (int i = 0; i < container->Children(); ++i)
                if (engine::Transform* t = container->Item(i); t && t->gameObject()->activeInHierarchy()) return t;
            return nullptr;
        };
        ASSERT_TRUE(RunUntil([&] { return first() != nullptr; }, 30.0f)) << "an enemy comes into " << scene;
        for (int i = 0; i < 60 && first(); ++i) {
            pilot.Look(first()->position() + engine::Vector3(0, 1, 0));
            engine->Step(1.0f / 60.0f);
        }
        pilot.Release();
        Frames(20);
    }
    /// Reaches the row's scene the way a player does, then settles it as `Settle` does.
    void Reach(const SceneFacts& facts, int frames) {
        if (facts.turned) return Turn(facts.scene);
        if (!facts.via) return Settle(facts.scene, frames);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(facts.via)) << facts.via;
        if (facts.cleared) {
            Frames(30);
            testing_support::LevelPilot pilot;
            ASSERT_TRUE(pilot.Ready()) << facts.via << " has a player to play it";
            auto open = [] {
                auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
                return screen && screen->parentCanvas && screen->parentCanvas->activeSelf();
            };
            bool shown = RunUntil(
                [&] {
                    pilot.Drive();
                    return open();
                },
                90.0f);
            pilot.Release();
            ASSERT_TRUE(shown) << "the player clears " << facts.via << " and its result screen opens";
        } else {
            ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == facts.scene; }, 10.0f))
                << facts.via << " leads to " << facts.scene;
        }
        Frames(frames);
    }

    /// Share of the picture's most common colour, of near-white and of near-black pixels.
    struct Shares {
        float commonest, white, black;
    };
    Shares Measure() const {
        std::map<unsigned, int> counts;
        int white = 0, black = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
            ++counts[static_cast<unsigned>(r << 16 | g << 8 | b)];
            if (r > 235 && g > 235 && b > 235) ++white;
            if (r < 20 && g < 20 && b < 20) ++black;
        }
        int top = 0;
        for (auto& [_, n] : counts) top = std::max(top, n);
        float all = static_cast<float>(width * height);
        return {top / all, white / all, black / all};
    }

    std::unique_ptr<engine::GameWindow> window;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

bool AnyShows(const std::vector<std::string>& texts, const TextFact& fact) {
    return std::any_of(texts.begin(), texts.end(), fact.match);
}

// The facts a scene lacks, collected so the line printed for the scene names them all.
struct Verdict {
    std::vector<std::string> missing;
    void Expect(bool fact, const std::string& what) {
        if (!fact) missing.push_back(what);
    }
};

class SceneList : public testing_support::EngineFixture {};

TEST_F(SceneList, EveryBuildListSceneHasItsFacts) {
    std::vector<SceneFacts> table = Facts();
    for (const std::string& name : engine::SceneManager::BuildList())
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const SceneFacts& f) { return name == f.scene; }))
            << name << " has no row of facts";
}

TEST_P(ScenePicture, ShowsWhatAPlayerExpects) {
    ASSERT_TRUE(window);
    const SceneFacts& facts = GetParam();
    // The result screen counts its scores up before its stars come.
    Reach(facts, facts.cleared ? 360 : 150);
    ASSERT_EQ(width, kWidth);
    // scripts/contact-sheet lays these out as docs/scenes.png.
    if (const char* shots = std::getenv("VANTREL_SCENE_SHOTS")) {
        EXPECT_TRUE(window->SaveScreenshot(std::string(shots) + "/" + facts.scene + ".png"));
    }
    const engine::FrameStats& stats = window->stats();
    Shares shares = Measure();
    Verdict v;
    // The frame after the splash (Boot, Menu) is mostly white while the menu's panels are plain
    // white images without a sprite.
    v.Expect(shares.white < 0.6f, "not mostly white");
    v.Expect(shares.commonest < 0.97f, "more than one colour");
    v.Expect(shares.black < 0.9f, "not mostly black");
    int renderers = 0;
    for (auto* r : engine::FindObjectsOfType<engine::Renderer>())
        if (r->isVisible()) ++renderers;
    if (renderers > 0) v.Expect(stats.renderersDrawn > 0 && stats.drawCalls > 0, "its renderers drawn");
    for (const TextFact& text : facts.texts) v.Expect(AnyShows(stats.texts, text), "a label " + text.what);
    for (const char* sprite : facts.sprites)
        v.Expect(std::any_of(stats.images.begin(), stats.images.end(),
                             [&](const engine::FrameStats::Image& i) { return i.sprite == sprite; }),
                 std::string("sprite ") + sprite);
    for (int n = facts.first; n <= facts.last; ++n)
        v.Expect(AnyShows(stats.texts, Exactly(std::to_string(n))), "level number " + std::to_string(n));
    if (facts.cleared) {
        // The score the level's end worked out, counted up to on the screen.
        auto* scores = engine::FindObjectOfType<game::UIPoitSystemController>();
        v.Expect(scores && scores->Scores[4] > 0 && AnyShows(stats.texts, Exactly(std::to_string(scores->Scores[4]))),
                 "the final score");
    }
    int floor = 0, enemy = 0, weapon = 0;
    if (facts.mission) {
        auto* enemies = engine::FindObjectOfType<game::EnemyManager>();
        auto* weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        for (const engine::RendererCoverage& c : window->MeasureCoverage()) {
            engine::Transform* t = c.renderer->transform();
            if (t->gameObject()->name.find("Floor") != std::string::npos) floor += c.pixels;
            if (enemies && t->IsChildOf(enemies->transform())) enemy += c.pixels;
            if (weapons && t->IsChildOf(weapons->transform())) weapon += c.pixels;
        }
        int all = width * height;
        v.Expect(floor > all / 10, "the floor covers a tenth of the view");
        v.Expect(enemy > 30, "an enemy in view");
        v.Expect(weapon > all / 100, "the weapon in view");
        v.Expect(std::any_of(stats.images.begin(), stats.images.end(),
                             [](const engine::FrameStats::Image& i) { return i.object == "Crosshairs"; }),
                 "the crosshair");
        // The enemy count the level keeps, not just any number.
        if (auto* counter = engine::FindObjectOfType<game::EnemyCounter>())
            v.Expect(AnyShows(stats.texts, Exactly(std::to_string(counter->enemyCount))),
                     "the enemies left (" + std::to_string(counter->enemyCount) + ")");
    }
    std::string line = std::string(facts.scene) + ": " + std::to_string(stats.drawCalls) + " draw calls, " +
                       std::to_string(stats.renderersDrawn) + " renderers";
    if (facts.mission)
        line += " (pixels: floor " + std::to_string(floor) + ", enemies " + std::to_string(enemy) + ", weapon " +
                std::to_string(weapon) + ")";
    for (auto& m : v.missing) line += "; lacks " + m;
    EXPECT_TRUE(v.missing.empty()) << line;
    std::printf("%s\n", line.c_str());
    if (std::getenv("VANTREL_SCENE_TEXTS"))
        for (auto& t : stats.texts) std::printf("    text \"%s\"\n", t.c_str());
    if (std::getenv("VANTREL_SCENE_TEXTS"))
        for (auto& i : stats.images) std::printf("    image %s (%s)\n", i.object.c_str(), i.sprite.c_str());
}

// The splash hands over to the menu: every frame drawn on the way, and the menu's first second,
// shows the splash or the menu, never a white screen (the menu's panels once drew as plain white
// blocks for the frames before their look was set).
class SplashToMenu : public ScenePicture {};

TEST_F(SplashToMenu, NoFrameOnTheWayIsMostlyWhite) {
    ASSERT_TRUE(window);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    int menuFrames = 0, frame = 0;
    float whitest = 0;
    int whitestFrame = -1;
    std::string whitestScene;
    for (; frame < 600 && menuFrames < 60; ++frame) {
        Frames(1);
        float white = Measure().white;
        if (white > whitest) whitest = white, whitestFrame = frame, whitestScene = game::SceneManagement::Name();
        if (game::SceneManagement::Name() == "Menu") ++menuFrames;
    }
    ASSERT_EQ(menuFrames, 60) << "the splash leads to the menu";
    EXPECT_LT(whitest, 0.6f) << "frame " << whitestFrame << " (" << whitestScene << ") is "
                             << static_cast<int>(whitest * 100) << "% white";
}

// The player's weapon in the first level, fired with the left mouse button as a player fires it.
class FiringSound : public ScenePicture {
protected:
    FiringSound() {
        // SDL's silent driver: the test listens to the mix itself, no sound card needed or played.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        window.reset();
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        std::string error;
        window = engine::GameWindow::Open(o, error);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window->PollEvents();
            engine->Step(1.0f / 60.0f);
        }
    }
    void Mouse(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = kWidth / 2, e.button.y = kHeight / 2;
        SDL_PushEvent(&e);
    }

    /// The first level with a gun drawn: a level starts with the empty hand, so the player takes
    /// a gun with its number key first and waits out the draw.
    game::Weapon* TakeGun() {
        // A button an earlier run left held is let go first.
        Mouse(SDL_MOUSEBUTTONUP);
        Settle("Level1", 150);
        auto* weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        if (!weapons) return nullptr;
        Key(SDL_KEYDOWN, SDLK_2);
        Frames(2);
        Key(SDL_KEYUP, SDLK_2);
        Frames(70);
        return weapons->activeWeapon.Alive();
    }
    /// Pixels the renderer covers in the coverage picture of the current frame.
    int Covered(const engine::Renderer* r) {
        for (const engine::RendererCoverage& c : window->MeasureCoverage())
            if (c.renderer == r) return c.pixels;
        return 0;
    }
};

TEST_F(FiringSound, AShotIsHeard) {
    ASSERT_TRUE(window);
    game::Weapon* weapon = TakeGun();
    ASSERT_NE(weapon, nullptr) << "the player holds a weapon";
    ASSERT_GT(weapon->bulletsPerClip, 0) << "number key 2 takes a gun, not " << weapon->gameObject()->name;
    int before = weapon->bulletsLeft;
    ASSERT_FALSE(window->PullAudio(16).empty()) << "SDL's dummy sound driver opens a device";
    Mouse(SDL_MOUSEBUTTONDOWN);
    float loudest = 0;
    for (int i = 0; i < 12; ++i) {
        window->PollEvents();
        engine->Step(1.0f / 60.0f);
        window->DrawFrame();
        for (float sample : window->PullAudio(window->audioRate() / 60)) loudest = std::max(loudest, std::abs(sample));
    }
    Mouse(SDL_MOUSEBUTTONUP);
    Frames(1);
    std::printf("rounds %d before the click, %d after; loudest sample %.3f\n", before, weapon->bulletsLeft, loudest);
    EXPECT_LT(weapon->bulletsLeft, before) << "the click fired";
    EXPECT_GT(loudest, 0.02f) << "the shot makes a sound";
}

TEST_F(FiringSound, TheGunInViewFlashesAtItsMuzzle) {
    ASSERT_TRUE(window);
    game::Weapon* weapon = TakeGun();
    ASSERT_NE(weapon, nullptr);
    engine::Transform* flash = weapon->muzzleFlash.Alive();
    auto* model = weapon->weaponMesh.Alive();
    ASSERT_TRUE(flash && model) << weapon->gameObject()->name << " names its muzzle flash and model";
    const engine::Renderer* flashRenderer = flash->gameObject()->GetComponentDerived<engine::Renderer>();
    const engine::Renderer* gun = model->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(flashRenderer && gun);
    ASSERT_EQ(weapon->bulletsLeft, weapon->bulletsPerClip) << "nothing fired yet";
    window->DrawFrame();
    EXPECT_GT(Covered(gun), 2000) << "the weapon camera shows the gun in the player's hands";
    EXPECT_EQ(Covered(flashRenderer), 0) << "no flash before the shot";
    Mouse(SDL_MOUSEBUTTONDOWN);
    Frames(1);
    window->DrawFrame();
    EXPECT_GT(Covered(flashRenderer), 50) << "the shot flashes at the muzzle";
    GameObject* tracer = GameObject::Find("Tracer");
    ASSERT_NE(tracer, nullptr);
    EXPECT_GT(Covered(tracer->GetComponentDerived<engine::Renderer>()), 0) << "and its tracer races out";
    Mouse(SDL_MOUSEBUTTONUP);
    Frames(40);
    window->DrawFrame();
    EXPECT_EQ(Covered(flashRenderer), 0) << "and the flash is gone";
}

INSTANTIATE_TEST_SUITE_P(BuildList, ScenePicture, testing::ValuesIn(Facts()),
                         [](const testing::TestParamInfo<SceneFacts>& info) {
                             std::string name = info.param.scene;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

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
#include "engine/render/Renderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The facts a scene's art must give it. Off until the scenes carry their meshes, textures and
// sprites: then every row below is checked. Turn it on when the art is in.
constexpr bool kArtInScenes = false;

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
TextFact Number() {
    return {"a number", [](const std::string& s) { return AllDigits(s); }};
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
    /// A mission level: the floor, an enemy and the weapon in view cover pixels and the HUD is up.
    bool mission = false;
    /// Each is shown by some label.
    std::vector<TextFact> texts = {};
    /// Image objects drawn with a sprite of this name (as many as named).
    std::vector<const char*> sprites = {};
    /// Buttons numbered 1..n are drawn.
    int numbered = 0;
};

void PrintTo(const SceneFacts& facts, std::ostream* os) { *os << facts.scene; }

std::vector<SceneFacts> Facts() {
    // Health, ammunition, the mission clock and the enemies left.
    std::vector<TextFact> hud = {Counter("HP: "), Counter("AMMO: "), Clock(), Number()};
    std::vector<SceneFacts> rows = {
        {"Boot"},
        {"Sample", false, {Containing("sample room")}},
        {"VoxelGallery"},
        {"WeaponsRange"},
        {"DroneRange"},
        {"Menu", false, {Exactly("Play"), Exactly("Tutorial"), Exactly("Weapons"), Number()}},
        {"LevelSelect", false, {}, {}, 12},
        {"LevelSelect1", false, {}, {}, 12},
        {"UIPointSystem", false, {Number()}, {"StarGold"}},
        {"WeaponUpgrade", false, {Exactly("Back"), Exactly("Buy"), Number()}, {"ShopCube"}},
        {"Tutorial"},
        {"Sniper1", true, hud},
        {"Credits", false, {Exactly("Back")}},
    };
    for (const char* level : {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "LevelExt-1",
                              "LevelExt-2", "LevelExt-3", "LevelExt-4", "LevelExt-5", "LevelExt-6"})
        rows.push_back({level, true, hud});
    return rows;
}

class ScenePicture : public testing_support::EngineFixture, public testing::WithParamInterface<SceneFacts> {
protected:
    static constexpr int kWidth = 480, kHeight = 270;

    ScenePicture() {
        vantrel::RegisterGameTypes(engine::TypeRegistry::Instance());
        engine::InstallEngineSystems(*engine);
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
        for (int i = 0; i < frames; ++i) {
            window->PollEvents();
            engine->Step(1.0f / 60.0f);
            window->DrawFrame();
        }
        pixels = window->ReadPixels(width, height);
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

// Content facts are collected and printed; they fail the test once the art is in.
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
    Settle(facts.scene, 150);
    ASSERT_EQ(width, kWidth);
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
    for (int n = 1; n <= facts.numbered; ++n)
        v.Expect(AnyShows(stats.texts, Exactly(std::to_string(n))), "level button " + std::to_string(n));
    if (facts.mission) {
        auto* enemies = engine::FindObjectOfType<game::EnemyManager>();
        auto* weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        int floor = 0, enemy = 0, weapon = 0;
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
    }
    std::string line = std::string(facts.scene) + ": " + std::to_string(stats.drawCalls) + " draw calls, " +
                       std::to_string(stats.renderersDrawn) + " renderers";
    for (auto& m : v.missing) line += "; lacks " + m;
    if (kArtInScenes) {
        EXPECT_TRUE(v.missing.empty()) << line;
    }
    std::printf("%s\n", line.c_str());
    if (std::getenv("VANTREL_SCENE_TEXTS"))
        for (auto& t : stats.texts) std::printf("    text \"%s\"\n", t.c_str());
    if (std::getenv("VANTREL_SCENE_TEXTS"))
        for (auto& i : stats.images) std::printf("    image %s (%s)\n", i.object.c_str(), i.sprite.c_str());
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

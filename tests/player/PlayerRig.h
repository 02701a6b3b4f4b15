/*
 * Builds a complete player in a headless engine from code, so that tests need no scene file. The
 * fakes implement the game's interfaces and record calls or return what a test put in their public
 * fields; the HUD, level times and ads announce themselves in Awake. PlayerFixture resets static
 * state, registers the types and installs physics and input, and BuildPlayer then creates and
 * links the objects and leaves plain pointers in `rig`. Those objects live in the engine, so the
 * pointers are good only as long as it is.
 */
#pragma once
// Test rig of the player: stand-ins for the services above it and a level built from code.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CoreTypes.h"
#include "game/core/Locator.h"
#include "game/player/BounceEffect.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/HorizontalBob.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IHudTexts.h"
#include "game/player/IInterstitialAds.h"
#include "game/player/ILevelFade.h"
#include "game/player/ILevelTimes.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/player/Joystick.h"
#include "game/player/Movement.h"
#include "game/player/PlayerLayers.h"
#include "game/player/PlayerTypes.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/UIButton.h"
#include "game/player/UIInputManager.h"
#include "game/player/VerticalBob.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/IEarnAmmo.h"
#include "game/weapons/Weapon.h"
#include "platform/touch/CrossPlatformInput.h"
#include "platform/touch/TouchControls.h"
#include "platform/touch/TouchTypes.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// Stand-in for the HUD root and its gameplay holder and text holder: it records what the player
/// tells it and hands out the objects the player shows and hides.
class FakeHud : public engine::MonoBehaviour,
                public game::IPlayerHud,
                public game::IGameplayHud,
                public game::IHudTexts {
    VANTREL_TYPE(FakeHud, engine::MonoBehaviour)

    float health = -1.0f, healthMax = -1.0f;
    // The start value -1 marks a pair that was not reported yet, which keeps it apart from a real
    // report of 0.
    float stamina = -1.0f, staminaMax = -1.0f;
    // Counts the reports, since a repeated call with equal values would leave no other trace.
    int staminaCalls = 0;
    // Calls are kept in order, so a test can check how often the panel was switched as well as its
    // last state.
    std::vector<bool> panelCalls;
    std::vector<std::string> shieldTexts;
    int ads = 0;
    float sensitivity = 1.0f;
    // BuildPlayer fills the Ref fields. A test that adds the HUD on its own has to set those it
    // needs, as InputControlTest does with `buttons`.
    engine::Ref<engine::GameObject> saveMe, removeAds, buttons, crosshairs, tapLabel;
    engine::Ref<engine::Image> tapIcon;
    engine::Ref<engine::Text> healthText, timerText, ammoText;
    engine::Ref<engine::Sprite> tap, swap;
    engine::Ref<engine::Slider> ammoBar;
    engine::Ref<engine::GameObject> crosshairsHit;
    // Plain pointers, unlike the Ref fields: nothing here checks that the target still lives, so a
    // test must clear them before it destroys the object. BuildPlayer leaves both null.
    game::IEarnAmmo* earnAmmo = nullptr;
    game::ISaveLife* saveLife = nullptr;
    engine::Ref<game::Joystick> joystick;

    void SetHealth(float current, float max) override { health = current, healthMax = max; }
    void SetStamina(float current, float max) override {
        stamina = current, staminaMax = max, ++staminaCalls;
    }
    engine::GameObject* SaveMe() override { return saveMe.Alive(); }
    engine::GameObject* RemoveAds() override { return removeAds.Alive(); }
    int AdsCount() const override { return ads; }
    void SetInvulnerabilityPanelStatus(bool on) override { panelCalls.push_back(on); }
    void UpdateInvulnerabilityShieldText(const std::string& text) override { shieldTexts.push_back(text); }
    float GetCameraSensitivity() override { return sensitivity; }
    engine::GameObject* GamePlayButtons() override { return buttons.Alive(); }
    // The same object plays the HUD root and its gameplay holder, so a value set here reaches the
    // player by either route.
    game::IGameplayHud* Gameplay() override { return this; }
    game::Joystick* GetJoystick() override;
    engine::GameObject* Crosshairs() override { return crosshairs.Alive(); }
    engine::Image* TapIcon() override { return tapIcon.Alive(); }
    engine::GameObject* TapLabel() override { return tapLabel.Alive(); }
    engine::Sprite* TapSprite() override { return tap.Alive(); }
    engine::Sprite* SwapSprite() override { return swap.Alive(); }
    engine::Text* HealthText() override { return healthText.Alive(); }
    engine::Text* TimerText() override { return timerText.Alive(); }
    engine::Text* AmmoText() override { return ammoText.Alive(); }
    engine::Slider* AmmoBar() override { return ammoBar.Alive(); }
    engine::GameObject* CrosshairsHit() override { return crosshairsHit.Alive(); }
    game::IEarnAmmo* EarnAmmoButton() override { return earnAmmo; }
    game::ISaveLife* SaveLifeButton() override { return saveLife; }

private:
    void Awake() override;
};

/// Stand-in for the level's time targets.
class FakeLevelTimes : public engine::MonoBehaviour, public game::ILevelTimes {
    VANTREL_TYPE(FakeLevelTimes, engine::MonoBehaviour)

    int levelIndex = 0;
    // Twelve slots, each zero. Braces holding 12 and 0 would make a list of two elements instead.
    // Both lists must keep the same length, because the range checks look at `minutes` alone.
    std::vector<int> minutes = std::vector<int>(12, 0);
    std::vector<int> seconds = std::vector<int>(12, 0);

    // Stored as given, without a range check; a slot is checked when a time is read or written.
    void SetLevelIndex(int slot) override { levelIndex = slot; }
    int LevelIndex() override { return levelIndex; }
    bool TimeToBeat(int slot, int& m, int& s) override;
    bool SetTimeToBeat(int slot, int m, int s) override;

private:
    void Awake() override { game::ILevelTimes::Offer(this); }
};

/// Stand-in for the fade that reloads the level; counts the fades started.
class FakeLevelFade : public engine::MonoBehaviour, public game::ILevelFade {
    VANTREL_TYPE(FakeLevelFade, engine::MonoBehaviour)

    static inline int fades = 0;
    // Ignores its arguments and only counts, so no level is loaded and the test goes on in the
    // same scene. The count is static, shared by all instances, and ResetStatics puts it back to
    // 0.
    void FadeAndLoadLevel(engine::Color, float, bool) override { ++fades; }
};

/// Stand-in for the ads manager.
class FakeAds : public engine::MonoBehaviour, public game::IInterstitialAds {
    VANTREL_TYPE(FakeAds, engine::MonoBehaviour)

    int interstitials = 0;
    void ShowInterstitial() override { ++interstitials; }

private:
    void Awake() override { game::IInterstitialAds::Offer(this); }
};

/// A player set up the way a level scene does it, built from code: the locator, the HUD, the
/// on-screen buttons and stick, the camera rig, the player body and its weapon holder.
struct PlayerRig {
    // These pointers own nothing and are null until BuildPlayer sets them. They do not notice when
    // an object is destroyed, so a copy taken by a test must not be used after RestartEngine.
    FakeHud* hud = nullptr;
    FakeAds* ads = nullptr;
    game::UIInputManager* buttons = nullptr;
    game::UIButton* jumpButton = nullptr;
    game::UIButton* runButton = nullptr;
    game::UIButton* crouchButton = nullptr;
    game::UIButton* fireButton = nullptr;
    game::UIButton* reloadButton = nullptr;
    game::UIButton* zoomButton = nullptr;
    game::UIButton* pauseButton = nullptr;
    game::UIButton* pickUpButton = nullptr;
    game::Joystick* stick = nullptr;
    engine::GameObject* cameraRig = nullptr;
    game::SmoothMouseLook* look = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraKick* kick = nullptr;
    engine::GameObject* player = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;
    game::FPSPlayer* fps = nullptr;
    game::InputControl* input = nullptr;
    game::Movement* mover = nullptr;
    game::Footsteps* footsteps = nullptr;
    game::Ironsights* sights = nullptr;
    game::BounceEffect* bounce = nullptr;
    game::WorldRecenter* recenter = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::Weapon* weapon = nullptr;
};

/// A headless engine with physics, input and the player's types, and helpers to build a level.
class PlayerFixture : public EngineFixture {
protected:
    PlayerFixture();
    ~PlayerFixture() override;

    /// A fresh engine with the same systems, for tests that run several levels.
    void RestartEngine();
    /// A static box (the floor, walls, ceilings) centred at `center` with full size `size`.
    engine::GameObject* Box(const std::string& name, const engine::Vector3& center,
                            const engine::Vector3& size, int layer = 0);
    /// Builds the whole player with its feet at `feet`. With `keyboard` the input reads the keys.
    PlayerRig& BuildPlayer(const engine::Vector3& feet, bool keyboard = true);
    /// Runs until the start-of-level reset has happened and the player has landed again.
    void Settle(float seconds = 1.5f) { RunFor(seconds); }
    /// Runs frames until the predicate holds or `seconds` pass; true when it held.
    template <typename P>
    bool RunUntil(P predicate, float seconds, float dt = 0.02f) {
        // The limit runs on unscaled time, so slow motion does not stretch it. With `seconds` 1
        // and `dt` 0.02 that is about 50 frames. `dt` must be above zero, or the clock stands
        // still and only the predicate can end the loop.
        float end = static_cast<float>(engine->clock().unscaledTime) + seconds;
        while (static_cast<float>(engine->clock().unscaledTime) < end) {
            if (predicate()) return true;
            engine->Step(dt);
        }
        // The last Step may have brought the condition about, so it is asked once more; with
        // `seconds` at 0 this is the only check.
        return predicate();
    }

    // Stays empty in tests that build their own objects, such as MovementTest.
    PlayerRig rig;
};

using engine::GameObject;
using engine::Vector3;

inline game::Joystick* FakeHud::GetJoystick() { return joystick.Alive(); }

// Announces the HUD by two routes: the locator for the component itself and IHudTexts for the
// texts.
inline void FakeHud::Awake() {
    game::Locator::Add(this);
    game::IHudTexts::Offer(this);
}

inline bool FakeLevelTimes::TimeToBeat(int slot, int& m, int& s) {
    // A slot outside the list returns false and leaves `m` and `s` as the caller had them: with
    // twelve slots 11 is the last valid one and 12 fails. The negative check matters because the
    // cast to size_t would turn -1 into a huge index.
    if (slot < 0 || slot >= static_cast<int>(minutes.size())) return false;
    m = minutes[static_cast<size_t>(slot)];
    s = seconds[static_cast<size_t>(slot)];
    return true;
}

inline bool FakeLevelTimes::SetTimeToBeat(int slot, int m, int s) {
    // Accepts the same range as TimeToBeat; a bad slot changes nothing and the lists do not grow.
    if (slot < 0 || slot >= static_cast<int>(minutes.size())) return false;
    minutes[static_cast<size_t>(slot)] = m;
    seconds[static_cast<size_t>(slot)] = s;
    return true;
}

namespace rig_detail {
// Statics outlive an engine and would carry one test's keys, axes and power-ups into the next;
// several tests end with keys still held down. The fixture's constructor, its destructor and
// RestartEngine call this, so a further static that tests change belongs here too.
inline void ResetStatics() {
    engine::Input::Reset();
    platform::CrossPlatformInput::Reset();
    platform::TouchControls::Reset();
    game::PowerUp::bullet = game::PowerUp::bulletRIP = game::PowerUp::armor = game::PowerUp::speed = 0;
    game::PowerUp::m_NoPowerUp = game::PowerUp::m_PlayerDied = false;
    // Both go back to 1, not to 0 like the counters above.
    game::Movement::Axis::horizontal = game::Movement::Axis::vertical = 1.0f;
    FakeLevelFade::fades = 0;
}

// Parent and active state are set before the component is added, so with `active` false it joins
// an object that is already inactive. The false passed to SetParent keeps the local pose, which
// puts the new child at its parent's origin.
template <typename T>
inline T* Child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent->transform(), false);
    g->SetActive(active);
    return g->AddComponent<T>();
}

// For callers that need the object itself, to switch it or to add components and children later,
// as the stick and the camera do.
inline GameObject* ChildObject(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent->transform(), false);
    g->SetActive(active);
    return g;
}
}  // namespace rig_detail

inline PlayerFixture::PlayerFixture() {
    rig_detail::ResetStatics();
    // The types go into the one registry behind Instance(), not into the engine, which is why
    // RestartEngine does not register them again.
    auto& registry = engine::TypeRegistry::Instance();
    game::RegisterCoreTypes(registry);
    game::RegisterPlayerTypes(registry);
    platform::RegisterTouchTypes(registry);
    registry.Register<FakeHud>();
    registry.Register<FakeLevelTimes>();
    registry.Register<FakeLevelFade>();
    registry.Register<FakeAds>();
    // These go into the engine that the base class has already made; RestartEngine must install
    // the same systems on its new one, so change both places together.
    engine::InstallPhysics(*engine);
    engine::InstallInputAndUI(*engine);
}

inline PlayerFixture::~PlayerFixture() {
    // The engine goes first and the reset second: whatever components write to statics while they
    // are destroyed is then wiped too. The other way round, those last writes would reach the next
    // test.
    engine.reset();
    rig_detail::ResetStatics();
}

inline void PlayerFixture::RestartEngine() {
    engine.reset();
    rig_detail::ResetStatics();
    // The old pointers lead into the destroyed engine, so the rig goes back to null and
    // BuildPlayer has to run again.
    rig = PlayerRig();
    engine = std::make_unique<engine::Engine>();
    engine::InstallPhysics(*engine);
    engine::InstallInputAndUI(*engine);
}

inline GameObject* PlayerFixture::Box(const std::string& name, const Vector3& center, const Vector3& size,
                                      int layer) {
    // A floor centred at y = -0.5 with height 1 has its top at 0. No Rigidbody is added, which is
    // what makes the box static; DragTest adds one itself to get a movable crate.
    GameObject* g = Make(name);
    g->layer = layer;
    g->transform()->SetPosition(center);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
    return g;
}

inline PlayerRig& PlayerFixture::BuildPlayer(const Vector3& feet, bool keyboard) {
    PlayerRig& r = rig;
    // The locator comes first because FakeHud registers with it in Awake. No frame is stepped in
    // this method, so the caller's first Step or Settle runs with all the links below in place.
    Make("Locator")->AddComponent<game::Locator>();

    GameObject* ui = Make("UIManager");
    r.hud = ui->AddComponent<FakeHud>();
    r.hud->buttons = rig_detail::ChildObject(ui, "GamePlayButtons");
    // This object, the tap icon, the tap label and the hit crosshairs start inactive, so a test
    // can see when one is switched on.
    r.hud->saveMe = rig_detail::ChildObject(ui, "SaveMe", false);
    r.hud->removeAds = rig_detail::ChildObject(ui, "WatchVideo");
    r.hud->crosshairs = rig_detail::ChildObject(ui, "Crosshairs");
    r.hud->tapIcon = rig_detail::Child<engine::Image>(ui, "TapIcon", false);
    r.hud->tapLabel = rig_detail::ChildObject(ui, "TapLabel", false);
    r.hud->healthText = rig_detail::Child<engine::Text>(ui, "HealthText");
    r.hud->timerText = rig_detail::Child<engine::Text>(ui, "TimerText");
    r.hud->ammoText = rig_detail::Child<engine::Text>(ui, "AmmoText");
    r.hud->ammoBar = rig_detail::Child<engine::Slider>(ui, "AmmoBar");
    r.hud->crosshairsHit = rig_detail::ChildObject(ui, "CrosshairsHit", false);
    r.hud->tap = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    r.hud->swap = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));

    // A sibling of GamePlayButtons, not a child: hiding that object changes where the input is
    // read from but leaves these button objects active.
    GameObject* buttonsObj = rig_detail::ChildObject(ui, "UIInputManager");
    r.buttons = buttonsObj->AddComponent<game::UIInputManager>();
    // Sets the manager's field and returns the same button for the rig, so a test presses the very
    // object the input reads. For the two swap buttons the result is dropped, because the rig has
    // no fields for them.
    auto button = [&](const std::string& name, engine::Ref<game::UIButton>& field) {
        game::UIButton* b = rig_detail::Child<game::UIButton>(buttonsObj, name);
        field = b;
        return b;
    };
    r.jumpButton = button("Jump", r.buttons->m_JumpButton);
    r.runButton = button("Run", r.buttons->m_RunButton);
    r.crouchButton = button("Crouch", r.buttons->m_CrouchButton);
    r.fireButton = button("Fire", r.buttons->m_FireButton);
    r.reloadButton = button("Reload", r.buttons->m_ReloadButton);
    r.zoomButton = button("Zoom", r.buttons->m_ZoomButton);
    r.pauseButton = button("Pause", r.buttons->m_PauseButton);
    r.pickUpButton = button("PickUp", r.buttons->m_PickUpButton);
    button("RightSwap", r.buttons->m_RightSwapButton);
    button("LeftSwap", r.buttons->m_LeftSwapButton);

    GameObject* stickObj = rig_detail::ChildObject(ui, "Joystick");
    r.stick = stickObj->AddComponent<game::Joystick>();
    r.stick->bottom = rig_detail::ChildObject(stickObj, "joystick_bottom")->transform();
    r.stick->top = rig_detail::ChildObject(stickObj, "joystick_top_a")->transform();
    // Bottom and top start at the same point, which is a centred stick.
    r.stick->bottom->SetPosition({300, 300, 0});
    r.stick->top->SetPosition({300, 300, 0});
    auto* slider = rig_detail::Child<engine::Slider>(ui, "StickSize");
    // The maximum goes in before the value, so that 10 lies within the range when it is set.
    slider->maxValue = 19.0f;
    slider->SetValue(10.0f);
    r.stick->sliderRadius = slider;
    r.hud->joystick = r.stick;
    // Called by hand, after the parts and the radius slider are linked, so that the axes exist
    // when BuildPlayer returns; ProbeTest writes to them directly.
    r.stick->CreateVirtualAxes();

    r.ads = Make("Ads")->AddComponent<FakeAds>();

    // The camera rig is a root object, not a child of the player, and the walker receives it
    // through CameraObj below. Rig and player start at the same point, and the camera sits at the
    // rig's origin, so the eye begins one metre above the feet.
    r.cameraRig = Make("FPS Camera");
    r.cameraRig->transform()->SetPosition(feet + Vector3(0, 1.0f, 0));
    r.look = r.cameraRig->AddComponent<game::SmoothMouseLook>();
    auto* vbob = r.cameraRig->AddComponent<game::VerticalBob>();
    auto* hbob = r.cameraRig->AddComponent<game::HorizontalBob>();
    GameObject* camObj = rig_detail::ChildObject(r.cameraRig, "Main Camera");
    camObj->tag = "MainCamera";
    r.camera = camObj->AddComponent<engine::Camera>();
    r.kick = camObj->AddComponent<game::CameraKick>();

    r.player = Make("FPS Player");
    r.player->tag = "Player";
    r.player->layer = game::kPlayerLayer;
    // The body's origin lies one metre above the feet: feet at y = 0 put it at y = 1.
    r.player->transform()->SetPosition(feet + Vector3(0, 1.0f, 0));
    r.body = r.player->AddComponent<engine::Rigidbody>();
    r.capsule = r.player->AddComponent<engine::CapsuleCollider>();
    // The walker steers the body itself; a rubbing capsule would fight it.
    engine::PhysicMaterial slippery;
    slippery.dynamicFriction = slippery.staticFriction = 0.0f;
    // Minimum takes the lower friction of the two surfaces, so the capsule's 0 wins against any
    // floor: 0 and 0.6 give 0, where an average would give 0.3.
    slippery.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    r.capsule->SetMaterial(slippery);
    r.player->AddComponent<engine::AudioSource>()->playOnAwake = false;
    r.walker = r.player->AddComponent<game::FPSRigidBodyWalker>();
    r.fps = r.player->AddComponent<game::FPSPlayer>();
    r.input = r.player->AddComponent<game::InputControl>();
    r.footsteps = r.player->AddComponent<game::Footsteps>();
    r.recenter = r.player->AddComponent<game::WorldRecenter>();
    r.mover = r.player->AddComponent<game::Movement>();
    r.sights = r.player->AddComponent<game::Ironsights>();
    r.bounce = rig_detail::Child<game::BounceEffect>(r.player, "Bounce");
    r.bounce->offset = 0.15f;

    // The links are set here, once the components at both ends exist.
    r.input->keyboard = keyboard;
    r.input->m_Camera = r.camera->transform();
    r.mover->_rigidbody = r.body;
    r.walker->CameraObj = r.cameraRig;
    r.kick->playerObj = r.player;
    vbob->playerObj = r.player;
    hbob->playerObj = r.player;
    // No fade is linked by default; a test that counts fades has to put its own object here.
    r.fps->levelLoadFadeObj = nullptr;
    r.fps->showHelpText = false;

    GameObject* weaponsObj = Make("FPS Weapons");
    r.weapons = weaponsObj->AddComponent<game::PlayerWeapons>();
    r.weapon = rig_detail::Child<game::Weapon>(weaponsObj, "Rifle");
    r.weapon->bulletsToReload = r.weapon->bulletsPerClip;
    r.weapon->bulletsLeft = r.weapon->bulletsPerClip;  // an empty clip would start a reload
    r.weapon->unlocked = true;
    // The holder's activeWeapon and the player's WeaponBehaviorComponent name the same weapon; a
    // test that swaps it should change both.
    r.weapons->activeWeapon = r.weapon;
    r.fps->weaponObj = weaponsObj;
    r.fps->WeaponBehaviorComponent = r.weapon;
    // This is the fixture's own `rig`, so both names reach the same pointers. A second call
    // without RestartEngine would add another locator and player to the same engine and keep
    // pointers only to the newer ones.
    return r;
}

}  // namespace testing_support

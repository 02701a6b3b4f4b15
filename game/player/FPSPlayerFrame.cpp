// The player's frame logic: set-up, pause, bullet time, aiming, crosshair, the use probe, the
// restart intent and the level clock.
#include <cctype>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/HungerText.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IHudTexts.h"
#include "game/player/ILevelTimes.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/ThirstText.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPickupC17.h"

namespace game {

using engine::Time;

// Collects the components the other methods use, publishes the spawn point and starts the clock.
// The gameplay HUD is taken from the player HUD first; the Locator is asked only if that gives
// nothing, and UISetTapElement tries again later if both fail.
void FPSPlayer::Start() {
    launchController = Locator::Get<LaunchController>();
    managerUI.Set(IPlayerHud::FromLocator());
    if (IPlayerHud* hud = managerUI.get()) gamePlayUI.Set(hud->Gameplay());
    if (!gamePlayUI) gamePlayUI.Set(IGameplayHud::FromLocator());
    weaponManager = engine::FindObjectOfType<PlayerWeapons>();
    // PlayerWeapons on the assigned weaponObj takes precedence over the one found by searching the
    // scene. The search result stays in use when weaponObj is unset or carries no such component.
    if (engine::GameObject* weapons = weaponObj.Alive())
        if (auto* held = weapons->GetComponent<PlayerWeapons>()) weaponManager = held;
    IronsightsComponent = GetComponent<Ironsights>();
    InputComponent = GetComponent<InputControl>();
    FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
    WorldRecenterComponent = GetComponent<WorldRecenter>();
    if (engine::Camera* cam = engine::Camera::main()) {
        cameraTransform = cam->transform();
        if (engine::Transform* parent = cam->transform()->parent())
            MouseLookComponent = parent->gameObject()->GetComponent<SmoothMouseLook>();
    }

    StartRoutine("StartClock", StartClock());

    // The stored point lies 1.5 units above the player's position, so a player at height 0 gets a
    // spawn point at height 1.5.
    Data::PlayerSpawnPoint(transform()->position() + engine::Vector3::up() * 1.5f);
    Data::PlayerSpawnRotation(transform()->rotation());
    // Play begins at normal speed whatever scale was in force before, such as the 0 that a pause
    // sets.
    Time::SetTimeScale(1.0f);

    if (showHelpText) {
        if (engine::GameObject* help = helpGuiObj.Alive())
            helpGuiObjInstance =
                engine::GameObject::Instantiate(help, engine::Vector3::zero(), transform()->rotation());
        else
            engine::Log::Error("FPSPlayer: helpGuiObj is not set; there is no help readout", this);
    }

    if (IHudTexts* texts = IHudTexts::instance(); texts && texts->HealthText()) {
        texts->HealthText()->text = "HP: " + engine::Fmt::Arg(hitPoints);
        HealthText::ShowAll(hitPoints);
        if (IPlayerHud* hud = managerUI.get()) hud->SetHealth(hitPoints, 100.0f);
    }
    if (usePlayerHunger) {
        if (engine::GameObject* readout = hungerGuiObj.Alive()) {
            hungerGuiObjInstance =
                engine::GameObject::Instantiate(readout, engine::Vector3::zero(), transform()->rotation());
            for (auto* text : hungerGuiObjInstance->GetComponentsInChildren<HungerText>(true))
                text->hungerGui = hungerPoints;
        } else {
            engine::Log::Error("FPSPlayer: hungerGuiObj is not set; hunger is not shown", this);
        }
    }
    if (usePlayerThirst) {
        if (engine::GameObject* readout = thirstGuiObj.Alive()) {
            thirstGuiObjInstance =
                engine::GameObject::Instantiate(readout, engine::Vector3::zero(), transform()->rotation());
            for (auto* text : thirstGuiObjInstance->GetComponentsInChildren<ThirstText>(true))
                text->thirstGui = thirstPoints;
        } else {
            engine::Log::Error("FPSPlayer: thirstGuiObj is not set; thirst is not shown", this);
        }
    }

    // Restart is called by its name a quarter of a second later, so this string has to match the
    // one bound in Describe.
    Invoke("Restart", 0.25f);
}

void FPSPlayer::Update() {
    InputControl* in = InputComponent.Alive();
    if (!in) {
        missing.Error("FPSPlayer: no InputControl on the player", this);
    } else if (in->pausePress) {
        // The time scale itself is the pause flag. The scale in force is kept in pausedTime, so
        // pausing at 0.2 during bullet time resumes at 0.2 and not at full speed.
        if (Time::timeScale() > 0.0f) {
            pausedTime = Time::timeScale();
            Time::SetTimeScale(0.0f);
        } else {
            Time::SetTimeScale(pausedTime);
        }
    }
    if (allowBulletTime) UpdateBulletTime();

    if (Ironsights* sights = IronsightsComponent.Alive()) {
        // zoomDelay is the longest press that still counts as a tap in UpdateZoom. At 0 every
        // release ends the aim, at 999 a release practically never does, and at 0.4 a short tap
        // latches the aim while a longer press lasts only as long as it is held.
        switch (sights->zoomMode) {
            case Ironsights::zoomType::hold:
                zoomDelay = 0.0f;
                break;
            case Ironsights::zoomType::toggle:
                zoomDelay = 999.0f;
                break;
            case Ironsights::zoomType::both:
                zoomDelay = 0.4f;
                break;
        }
    }
    RegenerateAndStarve();
}

// Clips played here share the player's single AudioSource, so a new clip replaces the one assigned
// before. A null clip leaves the source untouched.
void FPSPlayer::PlayOnPlayer(engine::AudioClip* clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !clip) return;
    source->clip = clip;
    source->volume = 1.0f;
    source->Play();
}

// Flips the bullet time flag on a key press and then moves the time scale toward the speed that
// flag asks for. The press is handled before the pause check, so a press during a pause changes
// the flag and shows its effect once time runs again.
void FPSPlayer::UpdateBulletTime() {
    InputControl* in = InputComponent.Alive();
    auto* source = GetComponent<engine::AudioSource>();
    if (in && in->bulletTimePress) {
        bulletTimeActive = !bulletTimeActive;
        PlayOnPlayer(bulletTimeActive ? enterBulletTimeFx.Alive() : exitBulletTimeFx.Alive());
    }
    // The player's sounds slow down with time.
    if (source) source->pitch = Time::timeScale();
    float scale = Time::timeScale();
    // At scale 0 the game is paused. Going on would raise the scale again and undo the pause that
    // Update has set.
    if (scale <= 0.0f) return;
    // A weapon's special shot owns the time scale for its flight: the kill's own slow motion,
    // written every frame, would otherwise hold it at our speed over the weapon's rare physics steps.
    PlayerWeapons* inventory = weaponManager.Alive();
    Weapon* held = inventory ? inventory->activeWeapon.Alive() : nullptr;
    if (held && held->bulletTimeActive) return;
    if (bulletTimeActive) {
        engine::Log::Info(
            engine::Fmt::Format(
                "BulletTimeActive is working..................................................{0}", scale),
            this);
        // The step of 10 per frame is not multiplied by the frame time, so slow motion sets in at
        // once: from 1.0 to a bulletTimeSpeed of 0.2 is a gap of 0.8, covered in one call.
        Time::SetTimeScale(engine::Mathf::MoveTowards(scale, bulletTimeSpeed, 10.0f));
    } else if (1.0f - engine::Mathf::Abs(scale) > 0.05f) {
        // The way back is gradual. With a deltaTime of 0.01 the step is 0.03, so a scale of 0.20
        // becomes 0.23 in that frame.
        Time::SetTimeScale(engine::Mathf::MoveTowards(scale, 1.0f, 3.0f * Time::deltaTime()));
    } else {
        // Within 0.05 of normal speed the scale snaps to exactly 1, so 0.97 becomes 1.0. A scale
        // above 1 also lands here, because the difference is then negative.
        Time::SetTimeScale(1.0f);
    }
}

// Only the flag and the sound change here; UpdateBulletTime slows time on its next run. Calling it
// while bullet time is active does nothing, so the entry sound does not start over.
void FPSPlayer::Enterbullettime() {
    if (!allowBulletTime || bulletTimeActive) return;
    PlayOnPlayer(enterBulletTimeFx.Alive());
    bulletTimeActive = true;
}

// There is no check of the flag, so the exit sound plays on every call. SlowMoRoutine and
// StopClock therefore test bulletTimeActive before calling.
void FPSPlayer::Exitbullettime() {
    PlayOnPlayer(exitBulletTimeFx.Alive());
    bulletTimeActive = false;
}

void FPSPlayer::SlowMo() { StartRoutine("SlowMo", SlowMoRoutine()); }

engine::Routine FPSPlayer::SlowMoRoutine() {
    Enterbullettime();
    co_await engine::WaitForSeconds(0.5f);
    // The key or another caller may have ended bullet time during the wait, and without this test
    // the exit sound would play a second time. A bullet time that was already running when SlowMo
    // was called ends here as well.
    if (bulletTimeActive) Exitbullettime();
}

// Stops every routine on the player, a running SlowMo included, and not just the clock. Bullet
// time is ended first because stopping SlowMoRoutine in mid-wait would leave the flag set with
// nothing to clear it.
void FPSPlayer::StopClock() {
    if (bulletTimeActive) Exitbullettime();
    StopAllRoutines();
}

void FPSPlayer::FixedUpdate() {
    InputControl* in = InputComponent.Alive();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    // The helpers called below use the input, and most of them the walker, without a null check,
    // so this guard is what makes those calls valid. The weapon may still be null, and the helpers
    // that take it test for that.
    if (!in || !walker) {
        missing.Error("FPSPlayer: the player needs an InputControl and a walker", this);
        return;
    }
    PlayerWeapons* inventory = weaponManager.Alive();
    Weapon* w = inventory ? inventory->activeWeapon.Alive() : nullptr;
    // The order matters. UpdateCrosshair reads the zoomed and zoomStopTime values that UpdateZoom
    // has just set, and the use probe comes last so that its tap icon can replace the crosshair in
    // the same step.
    UpdateRestart();
    UpdateZoom(w);
    UpdateCrosshair(w);
    UpdateUseProbe(w);
}

void FPSPlayer::UpdateRestart() {
    InputControl* in = InputComponent.Alive();
    // One fade-and-reload for a held intent, not one per step.
    if (!in->restartHold || restarting) return;
    Time::SetTimeScale(1.0f);
    // A level that cannot be reloaded leaves the player in control rather than stuck restarting.
    if (!SpawnLevelFade()) return;
    // The flag goes up only after the fade has been spawned, so a failed attempt is repeated on
    // the next step while the key is held. The behaviours under the listed children are switched
    // off only once the restart is certain to go ahead.
    restarting = true;
    for (auto& child : children)
        if (engine::GameObject* g = child.Alive())
            for (auto* behaviour : g->GetComponentsInChildren<engine::MonoBehaviour>(true))
                behaviour->SetEnabled(false);
}

// Turns the held aim key into the zoomed state. zoomStartState and zoomEndState mark which edge
// was seen last, so the press and release branches each run once per change and not on every step.
void FPSPlayer::UpdateZoom(Weapon* w) {
    InputControl* in = InputComponent.Alive();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    Ironsights* sights = IronsightsComponent.Alive();
    float now = Time::time();
    // Time::time advances with the time scale, so the window is scaled too. At half speed 0.4
    // becomes 0.2 game seconds, which is still 0.4 seconds for the person at the keys.
    float window = zoomDelay * Time::timeScale();
    // A reload, a hidden weapon or movement while prone makes this false even with the key down,
    // and the code below then treats it like a release.
    bool aim = in->zoomHold && w && w->canZoom && !(sights && sights->reloading) && !walker->proneMove &&
               !walker->hideWeapon;
    if (!aim) {
        if (!zoomEndState) {
            zoomEnd = now;
            zoomEndState = true;
            zoomStartState = false;
            // With a window of 0.4, a press at 10.0 released at 10.2 lasted 0.2 and leaves the aim
            // on; released at 11.0 it lasted 1.0 and the aim ends.
            if (zoomEnd - zoomStart > window) zoomed = false;
        }
    } else if (!zoomStartState) {
        zoomStart = now;
        zoomStartState = true;
        zoomEndState = false;
        // A recorded release is never later than now, so the difference is zero or negative and
        // any positive window lets the press flip the aim. That flip is what switches a latched
        // aim off again.
        if (zoomEnd - now < window) zoomed = !zoomed;
    }
    // Moving while prone drops the aim and resets both edges as if the key had been released. A
    // key still held when the movement stops then counts as a new press and brings the aim back.
    if (walker->proneMove) {
        zoomed = false;
        zoomStartState = false;
        zoomEndState = true;
    }
    // zoomStopTime is stamped once when the aim ends, with zoomBtnState barring further stamps
    // until the next zoom. UpdateCrosshair counts its delay from this moment.
    if ((!zoomed || walker->proneMove) && !zoomBtnState) {
        zoomStopTime = now;
        zoomBtnState = true;
    }
    if (zoomed) zoomBtnState = false;
}

void FPSPlayer::SetCrosshairActive(bool active) {
    IGameplayHud* gameplay = gamePlayUI.get();
    engine::GameObject* crosshairs = gameplay ? gameplay->Crosshairs() : nullptr;
    if (crosshairs)
        crosshairs->SetActive(active);
    else
        missing.Error("FPSPlayer: no HUD crosshair", this);
}

// Shows or hides the crosshair only when the wanted state differs from crosshairVisibleState, so
// the HUD object is not set on every step. Melee weapons and bare hands keep their crosshair while
// aiming or reloading.
void FPSPlayer::UpdateCrosshair(Weapon* w) {
    Ironsights* sights = IronsightsComponent.Alive();
    float now = Time::time();
    if ((sights && sights->reloading) || zoomed) {
        bool keeps = w && (w->meleeSwingDelay != 0.0f || w->unarmed);
        if (crosshairVisibleState && !keeps) {
            SetCrosshairActive(false);
            crosshairVisibleState = false;
        }
    } else if (w && (w->bulletsPerClip == w->bulletsToReload ||
                     w->reloadLastStartTime + w->reloadLastTime < now)) {
        // The crosshair stays hidden for another 0.2 seconds after the aim has ended.
        if (!crosshairVisibleState && now > zoomStopTime + 0.2f) {
            SetCrosshairActive(true);
            crosshairVisibleState = true;
        }
    }
}

// Chooses between the tap and swap icons for the object in view. The result is null when there is
// no gameplay HUD, and anything that is not a known weapon pickup gets the tap icon.
engine::Sprite* FPSPlayer::UseSprite(engine::GameObject* target) {
    IGameplayHud* gameplay = gamePlayUI.get();
    if (!gameplay) return nullptr;
    auto* pickup = target ? target->GetComponentInParent<WeaponPickupC17>() : nullptr;
    PlayerWeapons* inventory = weaponManager.Alive();
    if (!pickup || !inventory) return gameplay->TapSprite();
    PlayerWeaponSettings* settings = inventory->settings.Alive();
    Weapon* t = settings ? settings->Get(pickup->weaponID) : nullptr;
    // A swap is offered only when the inventory is full, for example 2 of 2, and the weapon on
    // offer would take up one of those places.
    if (inventory->maxWeapons == inventory->totalWeapons && t && t->addsToTotalWeaps) {
        // A weapon not yet owned shows the swap icon only if useSwapReticle is on. An owned one,
        // or one whose drop will dupe, shows it regardless of that setting, provided the pickup
        // stays in the world after use.
        bool swapLocked = !t->unlocked && !t->dropWillDupe && useSwapReticle;
        bool swapOwned = (t->unlocked || t->dropWillDupe) && !pickup->removeOnUse;
        if (swapLocked || swapOwned) return gameplay->SwapSprite();
    }
    return gameplay->TapSprite();
}

void FPSPlayer::UpdateUseProbe(Weapon* w) {
    InputControl* in = InputComponent.Alive();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    Ironsights* sights = IronsightsComponent.Alive();
    PlayerWeapons* inventory = weaponManager.Alive();
    engine::Transform* cam = cameraTransform.Alive();
    float now = Time::time();
    // The probe rests while the hands are busy with a reload, a weapon switch or a carried object.
    // It also rests while the player can run and is pressing forward or back, and for 0.4 seconds
    // after a sprint.
    bool canUse = !(sights && sights->reloading) && !(w && w->lastReload) &&
                  !(inventory && inventory->switching) && !walker->holdingObject &&
                  (!walker->canRun || walker->inputY == 0.0f) && now > walker->sprintStopTime + 0.4f;
    if (canUse && cam) {
        engine::RaycastHit hit;
        engine::Vector3 from = cam->position();
        // The reach comes from the walker, whose Start sets rayCastHeight to 1.3 times the capsule
        // height, or 2.6 units for a capsule 2 units tall.
        if (engine::Physics::Linecast(from, from + cam->forward() * walker->rayCastHeight, hit) &&
            hit.collider && hit.collider->CompareTag("Usable")) {
            // pickUpBtnState is true only if the use key was up on the previous step, so one press
            // acts once however long it is held.
            if (in->useHold && pickUpBtnState) {
                // The pickup may destroy its own collider while handling the first message, so the
                // second goes out only if the reference is still alive.
                engine::Ref<engine::Collider> target(hit.collider);
                target->SendMessageUpwards("PickUpItem");
                if (engine::Collider* still = target.Alive()) still->SendMessageUpwards("ActivateObject");
                walker->cancelSprint = true;
            } else {
                UISetTapElement(true, true, UseSprite(hit.collider->gameObject()));
                UpdateReticle(0);
            }
            pickUpBtnState = !in->useHold;
            return;
        }
    }
    // The crosshair is restored only if the tap icon was showing. Doing this on every step would
    // switch on a crosshair that UpdateCrosshair has just hidden for aiming.
    if (crosshairTextureState) UpdateReticle(1);
    // The key is tracked even with nothing in view, so holding it down and then sweeping the view
    // onto an object does not trigger that object.
    pickUpBtnState = !in->useHold;
}

// Sets the tap icon, its sprite and its label. If the HUD was not there at Start, it is looked up
// through the Locator and then in the scene, and what is found stays in gamePlayUI for later
// calls.
void FPSPlayer::UISetTapElement(bool activeTap, bool activeLabel, engine::Sprite* sprite) {
    if (!gamePlayUI) {
        engine::Log::Info("FPSPlayer.UISetTapElement.gameplay: null -> locating", this);
        gamePlayUI.Set(IGameplayHud::FromLocator());
        engine::Component* found = gamePlayUI.component();
        engine::Log::Info(engine::Fmt::Format("FPSPlayer.UISetTapElement.gameplay: {0} -> setup attempted",
                                              found ? found->GetName() : std::string("null")),
                          this);
        Locator::PrintAllServices(this);
        if (!gamePlayUI) {
            engine::Log::Error("FPSPlayer.UISetTapElement.gameplay: null -> Exiting", this);
            gamePlayUI.Set(IGameplayHud::FindInScene());
            if (!gamePlayUI) return;
        }
    }
    IGameplayHud* gameplay = gamePlayUI.get();
    if (engine::Image* icon = gameplay->TapIcon()) {
        icon->gameObject()->SetActive(activeTap);
        icon->sprite = sprite;
    }
    if (engine::GameObject* label = gameplay->TapLabel()) label->SetActive(activeLabel);
}

// Type 0 shows the tap icon and label and hides the crosshair; any other value does the reverse.
// The state is recorded even without a HUD, because UpdateUseProbe relies on it to know when to
// switch back.
void FPSPlayer::UpdateReticle(int reticleType) {
    IGameplayHud* gameplay = gamePlayUI.get();
    if (gameplay) {
        if (engine::Image* icon = gameplay->TapIcon()) icon->gameObject()->SetActive(reticleType == 0);
        if (engine::GameObject* label = gameplay->TapLabel()) label->SetActive(reticleType == 0);
        if (engine::GameObject* crosshairs = gameplay->Crosshairs()) crosshairs->SetActive(reticleType != 0);
    } else {
        missing.Error("FPSPlayer: no gameplay HUD for the reticle", this);
    }
    crosshairTextureState = reticleType == 0;
}

// Reads the slot from a single digit at a fixed place in the scene name. Level3 has its digit at
// index 5 and gives slot 2; LevelExt_2 has a letter there and its digit at index 9, and gives 2 +
// 5 = 7. Other names keep the current slot.
int FPSPlayer::LevelSlot(int current) const {
    std::string name = SceneManagement::Name();
    if (name.size() > 5 && std::isdigit(static_cast<unsigned char>(name[5]))) return name[5] - '0' - 1;
    if (name.find("LevelExt") != std::string::npos && name.size() > 9 &&
        std::isdigit(static_cast<unsigned char>(name[9])))
        return name[9] - '0' + 5;
    return current;
}

// Runs two clocks in one loop: m_CurrentMinutes and m_CurrentSeconds count the time played, while
// the countingDown pair runs from the time to beat down to 0:00. In the tutorial, or without level
// times, all four stay at zero and the routine ends.
engine::Routine FPSPlayer::StartClock() {
    ILevelTimes* times = ILevelTimes::instance();
    m_CurrentMinutes = m_CurrentSeconds = countingDownMinutes = countingDownSeconds = 0;
    if (!times || SceneManagement::IsTutorial()) co_return;
    int slot = LevelSlot(times->LevelIndex());
    times->SetLevelIndex(slot);
    if (!times->TimeToBeat(slot, countingDownMinutes, countingDownSeconds)) {
        engine::Log::Error(
            engine::Fmt::Format("FPSPlayer: level slot {0} has no time to beat; the clock counts from 0:00",
                                slot),
            this);
        countingDownMinutes = countingDownSeconds = 0;
    }
    // The text is looked up afresh on each tick rather than kept across the waits, since the HUD
    // could be gone or replaced in between.
    auto timerText = [] { return IHudTexts::instance() ? IHudTexts::instance()->TimerText() : nullptr; };
    if (engine::Text* text = timerText()) text->color = engine::Color::white();
    co_await engine::WaitForSeconds(1.0f);
    for (;;) {
        if (++m_CurrentSeconds > 59) {
            m_CurrentSeconds = 0;
            ++m_CurrentMinutes;
        }
        bool atZero = false;
        if (countingDownMinutes > 0) {
            // A minute is borrowed when the seconds run out, so 2:00 is followed by 1:59.
            if (countingDownSeconds == 0) {
                countingDownSeconds = 59;
                --countingDownMinutes;
            } else {
                --countingDownSeconds;
            }
        } else if (countingDownSeconds > 0) {
            --countingDownSeconds;
        } else {
            // This is reached one tick after the display first shows 0:00, and that is when the
            // text turns red. The time played goes on counting.
            atZero = true;
        }
        if (engine::Text* text = timerText()) {
            if (atZero) text->color = engine::Color::red();
            // Seconds below ten get a leading zero, so one minute and five seconds reads 1:05.
            text->text = std::to_string(countingDownMinutes) + (countingDownSeconds < 10 ? ":0" : ":") +
                         std::to_string(countingDownSeconds);
        } else {
            missing.Error("FPSPlayer: no HUD timer text; the level clock is not shown", this);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

// Binds names to members for the engine. The names are plain strings, so renaming a member does
// not change them, and code that refers to a name, such as the Invoke in Start, has to be kept in
// step by hand.
void FPSPlayer::Describe(engine::TypeBuilder<FPSPlayer>& t) {
    t.Field("hitPoints", &FPSPlayer::hitPoints)
        .Field("maximumHitPoints", &FPSPlayer::maximumHitPoints)
        .Field("regenerateHealth", &FPSPlayer::regenerateHealth)
        .Field("maxRegenHealth", &FPSPlayer::maxRegenHealth)
        .Field("healthRegenDelay", &FPSPlayer::healthRegenDelay)
        .Field("healthRegenRate", &FPSPlayer::healthRegenRate)
        .Field("painScreenKickAmt", &FPSPlayer::painScreenKickAmt)
        .Field("painFadeObj", &FPSPlayer::painFadeObj)
        .Field("painLittle", &FPSPlayer::painLittle)
        .Field("painBig", &FPSPlayer::painBig)
        .Field("painDrown", &FPSPlayer::painDrown)
        .Field("die", &FPSPlayer::die)
        .Field("dieDrown", &FPSPlayer::dieDrown)
        .Field("jumpfx", &FPSPlayer::jumpfx)
        .Field("catchBreath", &FPSPlayer::catchBreath)
        .Field("gasp", &FPSPlayer::gasp)
        .Field("levelLoadFadeObj", &FPSPlayer::levelLoadFadeObj)
        .Field("usePlayerHunger", &FPSPlayer::usePlayerHunger)
        .Field("usePlayerThirst", &FPSPlayer::usePlayerThirst)
        .Field("hungerInterval", &FPSPlayer::hungerInterval)
        .Field("thirstInterval", &FPSPlayer::thirstInterval)
        .Field("starveInterval", &FPSPlayer::starveInterval)
        .Field("thirstDamInterval", &FPSPlayer::thirstDamInterval)
        .Field("starveAmt", &FPSPlayer::starveAmt)
        .Field("GameStyle", &FPSPlayer::GameStyle)
        .Field("thirstDamAmt", &FPSPlayer::thirstDamAmt)
        .Field("hungerGuiObj", &FPSPlayer::hungerGuiObj)
        .Field("thirstGuiObj", &FPSPlayer::thirstGuiObj)
        .Field("weaponObj", &FPSPlayer::weaponObj)
        .Field("weaponCameraObj", &FPSPlayer::weaponCameraObj)
        .Field("children", &FPSPlayer::children)
        .Field("helpGuiObj", &FPSPlayer::helpGuiObj)
        .Field("showHelpText", &FPSPlayer::showHelpText)
        .Field("allowBulletTime", &FPSPlayer::allowBulletTime)
        .Field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed)
        .Field("enterBulletTimeFx", &FPSPlayer::enterBulletTimeFx)
        .Field("exitBulletTimeFx", &FPSPlayer::exitBulletTimeFx)
        .Field("useSwapReticle", &FPSPlayer::useSwapReticle)
        .Message("ApplyDamage", &FPSPlayer::ApplyDamage)
        .Message("HealPlayer", &FPSPlayer::HealPlayer)
        .Message("Die", &FPSPlayer::Die)
        .Method("Restart", &FPSPlayer::Restart)
        .Method("ReturnToStart", &FPSPlayer::ReturnToStart)
        .Method("ReenableCamera", &FPSPlayer::ReenableCamera)
        .Method("setInvencibilityTimer", &FPSPlayer::setInvencibilityTimer)
        .Method("Respawn", &FPSPlayer::Respawn)
        .Method("Enterbullettime", &FPSPlayer::Enterbullettime)
        .Method("Exitbullettime", &FPSPlayer::Exitbullettime)
        .Method("SlowMo", &FPSPlayer::SlowMo)
        .Method("StopClock", &FPSPlayer::StopClock)
        .Method("StartClock", &FPSPlayer::StartClock)
        .ExecutionOrder(-80);
}

}  // namespace game

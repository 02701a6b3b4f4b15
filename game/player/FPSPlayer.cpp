// The player's health side: damage, healing, death, the start-of-level reset, invulnerability,
// hunger and thirst.
#include "game/player/FPSPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/Data.h"
#include "game/core/Locator.h"
#include "game/player/BloodController.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/HungerText.h"
#include "game/player/IHudTexts.h"
#include "game/player/IInterstitialAds.h"
#include "game/player/ILevelFade.h"
#include "game/player/IPlayerHud.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/ThirstText.h"
#include "game/weapons/PowerUp.h"

namespace game {

using engine::Mathf;

void FPSPlayer::Awake() { Locator::Add(this); }

void FPSPlayer::PlayAtCamera(engine::AudioClip* clip, float volume) {
    if (!clip) return;
    // Without a camera reference the sound comes from the player himself.
    engine::Transform* at = cameraTransform ? cameraTransform.Alive() : transform();
    engine::AudioSource::PlayClipAtPoint(clip, at->position(), volume);
}

// The number is rounded but the colour is chosen from the exact value: 25.4 reads "HP: 25" and is
// yellow, not red.
void FPSPlayer::ShowHealth() {
    float rounded = Mathf::Round(hitPoints);
    engine::Text* text = IHudTexts::instance() ? IHudTexts::instance()->HealthText() : nullptr;
    if (text) {
        text->text = "HP: " + engine::Fmt::Arg(static_cast<int>(rounded));
        text->color = hitPoints <= 25.0f   ? engine::Color::red()
                      : hitPoints <= 40.0f ? engine::Color::yellow()
                                           : engine::Color::white();
    } else {
        missing.Error("FPSPlayer: no HUD health text; the health is not shown", this);
    }
    HealthText::ShowAll(rounded);
    if (IPlayerHud* hud = managerUI.get())
        hud->SetHealth(rounded, 100.0f);
    else
        missing.Error("FPSPlayer: no HUD root; the health bar is not updated", this);
}

void FPSPlayer::ShowBlood() {
    engine::Image* image = painFadeObj.Alive();
    if (!image) return;
    image->gameObject()->SetActive(true);
    if (auto* blood = image->GetComponent<BloodController>())
        blood->ResetFade();
    else
        missing.Error("FPSPlayer: painFadeObj has no BloodController", this);
}

void FPSPlayer::ApplyDamage(int damage) {
    if (invencibilityActive) return;
    // Armour takes its share before the fatal test, so a hit it makes survivable opens no popup.
    Hit(damage, static_cast<float>(damage) * (1.0f - 0.33f * static_cast<float>(PowerUp::armor)));
}

void FPSPlayer::InstantDeath() {
    // The volumes fire once on entry: a player they spared would stand inside them for good.
    if (invencibilityActive) {
        // The countdown has to stop along with the shield, or it would go on updating the panel.
        // Once stopped it can no longer clear the flag or hide the panel, so both are done here.
        StopRoutine("resetInvencibility");
        invencibilityActive = false;
        if (IPlayerHud* hud = managerUI.get()) hud->SetInvulnerabilityPanelStatus(false);
    }
    // With a maximum of 200 this is 201. A player at 150 ends at -51; one healed up to 350 loses
    // all 350 and ends at 0.
    int damage = static_cast<int>(maximumHitPoints + 1.0f);
    // Healing has no ceiling, so more than the maximum may be left: all of it goes.
    Hit(damage, Mathf::Max(static_cast<float>(damage), hitPoints));
}

// `damage` is the raw strength and `taken` the share after armour: with armor at 1, a hit of 30
// takes 20.1. The popup test comes before the check for a player already down, so a further hit on
// him shows the popup again but takes no health and makes no sound or kick. Die is not called from
// here.
void FPSPlayer::Hit(int damage, float taken) {
    IPlayerHud* hud = managerUI.get();
    // Below 1 the walker counts the player as down, so any hit that leaves less is fatal: no player
    // is left between 0 and 1 without the popup and without control.
    if (hitPoints - taken < 1.0f) {
        engine::Log::Info("COUNT!!!!!!!!!!!!!!!!!: " + engine::Fmt::Arg(hud ? hud->AdsCount() : 0), this);
        engine::GameObject* saveMe = hud ? hud->SaveMe() : nullptr;
        if (saveMe)
            saveMe->SetActive(true);
        else
            engine::Log::Error("FPSPlayer: no save-me popup to open on a fatal hit", this);
        if (engine::GameObject* other = hud ? hud->RemoveAds() : nullptr) other->SetActive(false);
    }
    if (hitPoints < 1.0f) return;
    timeLastDamaged = engine::Time::time();
    // Subtracted before the feedback calls, because ShowHealth and PainSound read the health that
    // is left.
    hitPoints -= taken;
    ShowHealth();
    ShowBlood();
    PainSound(damage);
    DamageKick(damage);
}

void FPSPlayer::PainSound(int damage) {
    float now = engine::Time::time();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    engine::AudioClip* clip = nullptr;
    // While the breath is held only the drowning clip may play, never the ordinary pain clips.
    if (walker && walker->holdingBreath) {
        if (painDrown && now > gotHitTimer) clip = painDrown.Alive();
    } else if (now > gotHitTimer && painBig && painLittle) {
        // A light hit also gets the big sound when little health is left: 10 damage at 45 leaves
        // 35, which is below 40.
        clip = damage > 30 || hitPoints < 40.0f ? painBig.Alive() : painLittle.Alive();
    }
    if (!clip) return;
    PlayAtCamera(clip);
    // The pause of 0.5 to 0.75 s starts only when a clip was played, so a missing clip does not
    // hold back the next sound.
    gotHitTimer = now + engine::Random::Range(0.5f, 0.75f);
}

namespace {
// Small kicks are pushed out to half strength so that every hit is felt.
int OutOfDeadBand(int v) {
    // For example 12 becomes 50 and -49 becomes -50, while 0 and anything from 50 outward pass
    // unchanged.
    if (v >= 1 && v <= 49) return 50;
    if (v <= -1 && v >= -49) return -50;
    return v;
}
}  // namespace

void FPSPlayer::DamageKick(int damage) {
    engine::Transform* cam = cameraTransform.Alive();
    if (!cam) {
        missing.Error("FPSPlayer: no camera to kick on a hit", this);
        return;
    }
    int pitch = OutOfDeadBand(engine::Random::Range(100, -100));
    int yaw = OutOfDeadBand(engine::Random::Range(100, -100));
    engine::Vector3 e = cam->localEulerAngles();
    engine::Quaternion target =
        engine::Quaternion::Euler(e.x - static_cast<float>(pitch), e.y - static_cast<float>(yaw), e.z);
    // The strength is the fraction of the way to the random target, capped at 0.15. With
    // painScreenKickAmt at 0.016, 1 damage already gives 6.25 and meets the cap, so a pitch of 60
    // alone turns the view by about 9 degrees.
    float amount = static_cast<float>(damage) / (painScreenKickAmt * 10.0f);
    if (zoomed) amount /= 3.0f;
    cam->SetLocalRotation(
        engine::Quaternion::Slerp(cam->localRotation(), target, Mathf::Clamp(amount, 0.0f, 0.15f)));
}

// Hunger and thirst drain through here with negative amounts, which bypasses Hit: no armour,
// shield or popup is involved.
void FPSPlayer::HealPlayer(float healAmt) {
    hitPoints += healAmt;
    ShowHealth();
}

// Ends power-ups and bullet time and stops the walker, but leaves the health as it is and reloads
// nothing; Respawn adds the reload.
void FPSPlayer::Die() {
    PowerUp::NoPowerUp();
    bulletTimeActive = false;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    PlayAtCamera(walker && walker->drowning ? dieDrown.Alive() : die.Alive());
    if (walker) {
        walker->inputX = 0.0f;
        walker->inputY = 0.0f;
        walker->cancelSprint = true;
    }
}

void FPSPlayer::Restart() {
    ReturnToStart();
    ReenableCamera();
    // Adds to what is there instead of setting it: 100 becomes 200.
    HealPlayer(100.0f);
    if (IInterstitialAds* ads = IInterstitialAds::instance())
        ads->ShowInterstitial();
    else
        engine::Log::Warning("FPSPlayer: no ads manager; no interstitial at the level's start", this);
}

void FPSPlayer::ReturnToStart() {
    engine::Vector3 p = Data::PlayerSpawnPoint();
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
        rb->SetPosition(p);
        // Without this the speed of a fall would carry on from the spawn point.
        rb->SetVelocity(engine::Vector3::zero());
    }
    transform()->SetPosition(p);
    if (CameraKick* kick = Locator::Get<CameraKick>())
        kick->Respawn();
    else
        engine::Log::Error("FPSPlayer: no CameraKick in the locator; the camera stays where it was", this);
}

// The amount healed depends on the health left: at -51 it is 151, which gives exactly 100, while
// at 0.5 it is 100, which gives 100.5. The shield's countdown starts last, once the player is in
// place and alive.
void FPSPlayer::Revive(int invencibilityTime, bool returnToStart) {
    if (returnToStart) ReturnToStart();
    ReenableCamera();
    // The hit may have left the health far below 0; a revived player always lives.
    HealPlayer(Mathf::Max(100.0f, 100.0f - hitPoints));
    setInvencibilityTimer(invencibilityTime);
}

void FPSPlayer::ReenableCamera() {
    // The look is searched for from the main camera only when no reference is held yet, and is
    // then kept.
    if (!MouseLookComponent)
        if (engine::Camera* cam = engine::Camera::main())
            MouseLookComponent = cam->GetComponentInParent<SmoothMouseLook>();
    if (SmoothMouseLook* look = MouseLookComponent.Alive()) look->SetEnabled(true);
}

void FPSPlayer::setInvencibilityTimer(int invencibilityTime) {
    // An earlier countdown must go first; otherwise both would write to the panel, and the one to
    // finish first would drop the shield too early.
    StopRoutine("resetInvencibility");
    StartRoutine("resetInvencibility", resetInvencibility(invencibilityTime));
}

engine::Routine FPSPlayer::resetInvencibility(int invencibilityTime) {
    invencibilityActive = true;
    if (IPlayerHud* hud = managerUI.get()) hud->SetInvulnerabilityPanelStatus(true);
    int left = invencibilityTime;
    for (;;) {
        if (IPlayerHud* hud = managerUI.get()) hud->UpdateInvulnerabilityShieldText(std::to_string(left));
        // Tested after the text is written, so a time of 3 shows 3, 2, 1 and 0 and the shield
        // falls after three waits. Zero or less ends it on the first pass without waiting.
        if (left <= 0) {
            invencibilityActive = false;
            if (IPlayerHud* hud = managerUI.get()) hud->SetInvulnerabilityPanelStatus(false);
            co_return;
        }
        co_await engine::WaitForSeconds(1.0f);
        --left;
    }
}

// True means that the fade has taken over or the level is being loaded directly. A missing
// template or fade component falls back to ReloadLevel, whose result is passed on.
bool FPSPlayer::SpawnLevelFade() {
    engine::GameObject* fadeTemplate = levelLoadFadeObj.Alive();
    if (!fadeTemplate) {
        missing.Error("FPSPlayer: levelLoadFadeObj is not set; the level is reloaded without a fade", this);
        return ReloadLevel();
    }
    engine::GameObject* fade = engine::GameObject::Instantiate(fadeTemplate);
    ILevelFade* fader = fade ? fade->GetComponentInChildren<ILevelFade>() : nullptr;
    if (!fader) {
        missing.Error("FPSPlayer: the level fade object has no fade; the level is reloaded without one",
                      this);
        return ReloadLevel();
    }
    fader->FadeAndLoadLevel(engine::Color::black(), 2.0f, false);
    return true;
}

bool FPSPlayer::ReloadLevel() {
    std::string level = engine::SceneManager::GetActiveScene().name();
    // A negative index means that the scene is not in the build list, so no load is attempted and
    // the caller gets false.
    if (engine::SceneManager::GetBuildIndexByScenePath(level) < 0) {
        missing.Error("FPSPlayer: the level '" + level + "' is not in the build list and cannot be reloaded",
                      this);
        return false;
    }
    engine::SceneManager::LoadScene(level);
    return true;
}

void FPSPlayer::Respawn() {
    Die();
    SpawnLevelFade();
}

namespace {
// The readout and its copy get the points; the first one shows them in its own colour until 65,
// then yellow up to 85, then red.
template <typename Readout>
void PaintReadouts(engine::GameObject* instance, float points, float Readout::*value) {
    // Serves both hunger and thirst: `value` is a member pointer that selects which field of the
    // readout receives the points.
    if (!instance) return;
    auto readouts = instance->GetComponentsInChildren<Readout>(true);
    for (size_t i = 0; i < readouts.size() && i < 2; ++i) readouts[i]->*value = Mathf::Round(points);
    if (readouts.empty()) return;
    Readout* first = readouts[0];
    // Compared with the unrounded points, so 85.4 is shown as 85 but already in red.
    first->shownColor = points <= 65.0f   ? first->textColor
                        : points <= 85.0f ? engine::Color::yellow()
                                          : engine::Color::red();
}
}  // namespace

void FPSPlayer::UpdateHunger(float hungerAmt) {
    if (hitPoints < 1.0f) return;
    // The cap yields exactly maxHungerPoints, which the equality test in RegenerateAndStarve
    // relies on. The lower end is not clamped, so a caller passing a negative amount has to mind
    // zero itself.
    hungerPoints = Mathf::Min(maxHungerPoints, hungerPoints + hungerAmt);
    PaintReadouts(hungerGuiObjInstance.Alive(), hungerPoints, &HungerText::hungerGui);
    // Eating restarts the interval too, so the next point comes a full hungerInterval after a
    // meal.
    lastHungerTime = engine::Time::time();
}

void FPSPlayer::UpdateThirst(float thirstAmt) {
    if (hitPoints < 1.0f) return;
    // Capped to the exact maximum for the same equality test as hunger.
    thirstPoints = Mathf::Min(maxThirstPoints, thirstPoints + thirstAmt);
    PaintReadouts(thirstGuiObjInstance.Alive(), thirstPoints, &ThirstText::thirstGui);
    lastThirstTime = engine::Time::time();
}

// The dialog of a player starved to death. It stays up until answered (a dialog of one frame could
// never be answered); "Yes" does nothing, "No" dies.
void FPSPlayer::OnGUI() {
    if (!starvedDialog) return;
    // Any route that brings the health back to 1 or more, such as Revive, closes the dialog here.
    if (hitPoints >= 1.0f) {
        starvedDialog = false;  // healed in the meantime
        return;
    }
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    // Turns fractions of the screen into pixels, so the layout scales: at 1920 by 1080 the "Yes"
    // button starts at 384, 702 and is 192 wide.
    auto at = [&](float x, float y, float width, float height) {
        return engine::Rect(x * w, y * h, width * w, height * h);
    };
    engine::GUI::Label(at(0.25f, 0.2f, 0.5f, 0.11f), "You just died", GameStyle);
    engine::GUI::Label(at(0.25f, 0.35f, 0.5f, 0.11f),
                       "Want to earn Health by watching an awesome Video Game Trailer?", GameStyle);
    engine::GUI::Button(at(0.2f, 0.65f, 0.1f, 0.11f), "Yes", GameStyle);
    if (engine::GUI::Button(at(0.55f, 0.65f, 0.1f, 0.11f), "No", GameStyle)) {
        starvedDialog = false;
        gameObject()->SendMessage("Die");
    }
}

void FPSPlayer::RegenerateAndStarve() {
    float now = engine::Time::time();
    // The ceiling is tested before the step is added, so the last one may pass it slightly: at 25
    // per second and a frame of 0.02 s, 99.9 becomes 100.4.
    if (regenerateHealth && hitPoints < maxRegenHealth && now > timeLastDamaged + healthRegenDelay)
        HealPlayer(healthRegenRate * engine::Time::deltaTime());

    if (usePlayerHunger) {
        // With an interval of 7 s, going from 0 to 100 points takes a little over 700 s.
        if (now > lastHungerTime + hungerInterval) UpdateHunger(1.0f);
        // At the defaults, a player with 100 health loses 5 every 3 s and is down after 20 drains,
        // about a minute.
        if (hungerPoints == maxHungerPoints && now > lastStarveTime + starveInterval && hitPoints > 0.0f) {
            HealPlayer(starveAmt);
            ShowBlood();
            // Counting the drain as damage holds regeneration back: drains 3 s apart never let the
            // 7 s delay run out.
            timeLastDamaged = lastStarveTime = now;
            if (hitPoints < 1.0f) starvedDialog = true;
        }
    }
    if (usePlayerThirst) {
        if (now > lastThirstTime + thirstInterval) UpdateThirst(1.0f);
        // Thirst keeps its own timers, so both drains can fall in the same frame. Unlike
        // starvation, it calls Die at once instead of opening the dialog.
        if (thirstPoints == maxThirstPoints && now > lastThirstDamTime + thirstDamInterval &&
            hitPoints > 0.0f) {
            HealPlayer(thirstDamAmt);
            ShowBlood();
            timeLastDamaged = lastThirstDamTime = now;
            if (hitPoints < 1.0f) Die();
        }
    }
}

}  // namespace game

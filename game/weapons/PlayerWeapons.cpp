/*
 * Builds the carried weapons from the settings' templates and moves the player between them. Awake
 * fills the list, Start finds the player's components and brings up the empty hands, and Update
 * turns input into drops and selections. Selections run as one named routine: SwitchTo lowers the
 * outgoing weapon, waits, and lets SetActiveWeapon swap the objects and point the sights, the
 * player and the camera kick at the new one. A dropped weapon stays in the list but loses its
 * unlocked flag, so positions never shift.
 */
#include "game/weapons/PlayerWeapons.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/core/IndexUtility.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/ILevelTimes.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
// UnlockableIDs returns a reference, so the empty list it gives without settings has to outlive
// the call.
const std::vector<WeaponID> kNoUnlockables;

/// Banks cleared at every level start; the other weapons keep theirs until they start.
constexpr WeaponID kClearedBanks[] = {
    WeaponID::AK47,       WeaponID::WandArcane, WeaponID::Bow,    WeaponID::WandEarth, WeaponID::WandFire,
    WeaponID::WandIce,    WeaponID::WandLife,   WeaponID::WandLight, WeaponID::WandLightning, WeaponID::M4,
    WeaponID::M1911,      WeaponID::MP5,        WeaponID::WandShadow, WeaponID::Shotgun, WeaponID::Sniper,
    WeaponID::WandWater,  WeaponID::WandWind};

// Selections by id and by index share this name, so stopping it ends whichever switch is under
// way.
constexpr const char* kSwitchRoutine = "IE_SelectWeapon";

// Removes the first occurrence only: "Bow(Clone)" becomes "Bow", and a name without the suffix is
// returned unchanged.
std::string WithoutCloneSuffix(std::string name) {
    const std::string suffix = "(Clone)";
    if (auto at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
    return name;
}
}  // namespace

PlayerWeaponSettings* PlayerWeapons::Settings() const { return settings.Alive(); }

const std::vector<WeaponID>& PlayerWeapons::UnlockableIDs() const {
    PlayerWeaponSettings* s = settings.Alive();
    return s ? s->unlockables : kNoUnlockables;
}

// The result is a position in the carried list, not a weapon id. It is -1 when no weapon is active
// or the active one is not in the list.
int PlayerWeapons::CurrentWeaponIndex() const {
    Weapon* active = activeWeapon.Alive();
    for (int i = 0; i < Count(); ++i)
        if (active && weapons[static_cast<size_t>(i)].Alive() == active) return i;
    return -1;
}

Weapon* PlayerWeapons::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("PlayerWeapons: no carried weapon at index " + std::to_string(index), this);
        return nullptr;
    }
    return weapons[static_cast<size_t>(index)].Alive();
}

// Returns null without logging, unlike the lookup by index, because WeaponExists and SpawnWeapon
// use it to ask whether a weapon is carried.
Weapon* PlayerWeapons::operator[](WeaponID id) const {
    for (const auto& w : weapons)
        if (Weapon* weapon = w.Alive(); weapon && weapon->id == id) return weapon;
    return nullptr;
}

bool PlayerWeapons::WeaponExists(WeaponID id) const { return (*this)[id] != nullptr; }

// A weapon that is not among the unlockables counts as locked, whatever Data holds for it.
bool PlayerWeapons::IsUnlocked(WeaponID id) const {
    for (WeaponID u : UnlockableIDs())
        if (u == id) return Data::WeaponUnlocked(id);
    return false;
}

// Appends the copy to the carried list and marks it unlocked. Whether it counts towards the totals
// is left to the caller.
Weapon* PlayerWeapons::CreateFromTemplate(Weapon& source) {
    engine::GameObject* original = source.gameObject();
    // Created inactive so that it wakes only when it is first switched in.
    bool wasActive = original->activeSelf();
    original->SetActiveSilently(false);
    engine::GameObject* copy = engine::GameObject::Instantiate(original, transform(), true);
    // The template is shared, so its own active state is put back as soon as the copy is made.
    original->SetActiveSilently(wasActive);
    copy->SetActive(false);
    copy->name = WithoutCloneSuffix(copy->name);
    Weapon* w = copy->GetComponent<Weapon>();
    if (!w) return nullptr;
    w->unlocked = true;
    weapons.push_back(w);
    return w;
}

// Calling this twice for one id adds no second copy. It does not ask Data whether the weapon is
// unlocked; null means there are no settings or no usable template for the id.
Weapon* PlayerWeapons::SpawnWeapon(WeaponID id) {
    if (Weapon* carried = (*this)[id]) return carried;
    PlayerWeaponSettings* s = settings.Alive();
    Weapon* source = s ? s->Get(id) : nullptr;
    return source ? CreateFromTemplate(*source) : nullptr;
}

void PlayerWeapons::Awake() {
    // Comes first so that the early returns below still leave this object registered.
    Locator::Add(this);
    // The tutorial carries the empty hands alone and leaves the stored ammunition banks as they
    // are.
    if (SceneManagement::IsTutorial()) {
        SpawnWeapon(WeaponID::Unarmed);
        return;
    }
    PlayerWeaponSettings* s = settings.Alive();
    if (!s) {
        engine::Log::Error("PlayerWeapons: no weapon settings; the player carries nothing", this);
        return;
    }
    // The order of the templates becomes the order of the carried list. Holstering and the
    // fallbacks in DropWeapon select index 0 as the empty hands, so that template has to come
    // first.
    for (const auto& ref : s->weapons) {
        engine::GameObject* g = ref.Alive();
        Weapon* source = g ? g->GetComponent<Weapon>() : nullptr;
        if (!source || !(source->startedWeapon || Data::WeaponUnlocked(source->id))) continue;
        Weapon* w = CreateFromTemplate(*source);
        if (!w) continue;
        if (w->droppable) {
            // Droppable weapons count towards the totals; the others are carried without being
            // counted.
            w->addsToTotalWeaps = true;
            ++maxWeapons;
        } else {
            w->addsToTotalWeaps = false;
        }
    }
    SetAmmoPrefs();
}

void PlayerWeapons::SetAmmoPrefs() {
    for (WeaponID id : kClearedBanks) engine::Prefs::SetInt(WeaponIDName(id), 0);
}

void PlayerWeapons::Start() {
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    if (engine::GameObject* p = playerObj.Alive()) {
        InputComponent = p->GetComponent<InputControl>();
        FPSWalkerComponent = p->GetComponent<FPSRigidBodyWalker>();
        FPSPlayerComponent = p->GetComponent<FPSPlayer>();
        IronsightsComponent = p->GetComponent<Ironsights>();
    } else {
        missing.Error("PlayerWeapons: playerObj is not set", this);
    }
    // The kick comes from cameraObj when that is set and from the main camera otherwise.
    if (engine::GameObject* cam = cameraObj.Alive())
        CameraKickComponent = cam->GetComponent<CameraKick>();
    else if (engine::Transform* cam = mainCamTransform.Alive())
        CameraKickComponent = cam->gameObject()->GetComponent<CameraKick>();
    // Set before the switch, so SwitchTo sees the same weapon as both outgoing and next, a case it
    // handles by not switching the object off.
    if (Weapon* hand = (*this)[WeaponID::Unarmed]) activeWeapon = hand;
    SelectWeapon(WeaponID::Unarmed);
    AddWeaponNamesToTimeManager();
    UpdateTotalWeapons();
    // The order of the sources matters: UpdateSound and DropWeapon use the second one for the
    // weapon sounds.
    aSources.clear();
    for (auto* source : gameObject()->GetComponents<engine::AudioSource>()) aSources.push_back(source);
}

void PlayerWeapons::AddWeaponNamesToTimeManager() {
    ILevelTimes* times = ILevelTimes::instance();
    if (!times) return;
    const auto& ids = UnlockableIDs();
    // Slot 0 receives the first unlockable, which is the weapon won in level 1.
    for (size_t i = 0; i < ids.size(); ++i) times->SetWeaponWonID(static_cast<int>(i), ids[i]);
}

// Skips index 0 and whatever has been dropped: with the empty hands and two counted weapons, one
// of them dropped, the total is 1.
void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    for (int i = 1; i < Count(); ++i)
        if (Weapon* w = weapons[static_cast<size_t>(i)].Alive(); w && w->unlocked && w->addsToTotalWeaps)
            ++totalWeapons;
}

float PlayerWeapons::SinceLoad() const { return engine::Time::timeSinceLevelLoad(); }

void PlayerWeapons::Update() {
    // Input is ignored during the first two seconds of a level, the same span in which switches
    // skip their sound and delay.
    if (SinceLoad() > 2.0f) HandleInput();
    float now = engine::Time::time();
    // A switch holds back the next one for a little under 0.87 seconds. Begun at 10.00 in a frame
    // of 0.02, it is dated 9.98 and ends at 10.85.
    switching = now < switchTime + 0.87f;
    sprintSwitching = now < sprintSwitchTime + 0.44f;
    UpdateSound();
}

void PlayerWeapons::HandleInput() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    InputControl* in = InputComponent.Alive();
    Weapon* active = activeWeapon.Alive();
    if (!walker || !player || !in || !active) {
        missing.Error("PlayerWeapons: the player, its walker, its input or the weapon in hand is missing", this);
        return;
    }
    // A sprinting player must be on the ground to switch. A shot in progress blocks switching too,
    // except when the player has less than 1 hit point.
    bool free = (walker->grounded || !walker->sprintActive) && !switching &&
                (!active->shooting || player->hitPoints < 1.0f) && !walker->holdingObject && !sprintSwitching &&
                !in->zoomHold;
    if (!free) return;
    if ((in->dropPress || in->xboxDpadDownPress) && currentWeaponID != WeaponID::Unarmed && !walker->sprintActive &&
        active->droppable && !active->dropWillDupe) {
        DropWeapon(currentWeaponID);
        return;  // the drop started a switch
    }
    // Happens once, on the first free frame after death. The weapon in hand becomes droppable even
    // if it was not, and DropWeapon later reads deadDropped to throw more gently and end on the
    // empty hands.
    if (player->hitPoints < 1.0f && !deadDropped) {
        active->droppable = true;
        if (engine::Transform* flash = active->muzzleFlash.Alive())
            if (auto* r = flash->gameObject()->GetComponentDerived<engine::Renderer>()) r->SetEnabled(false);
        deadDropped = true;
    }
    if (in->xboxDpadLeftPress) {
        SwitchToPrevious();
        return;
    }
    if (in->xboxDpadRightPress) {
        SwitchToNext();
        return;
    }
    // Stays at -1 when no selection key is pressed. Holstering takes precedence over the number
    // keys.
    int choice = -1;
    if (in->holsterPress) {
        choice = 0;
    } else {
        const bool numbers[] = {in->selectWeap1Press, in->selectWeap2Press, in->selectWeap3Press,
                                in->selectWeap4Press, in->selectWeap5Press, in->selectWeap6Press,
                                in->selectWeap7Press, in->selectWeap8Press, in->selectWeap9Press};
        // The lowest pressed number decides, even when its slot does not exist. With three carried
        // entries Count() - 1 is 2, so key 2 selects index 2 and key 3 does nothing.
        for (int n = 1; n <= 9; ++n)
            if (numbers[n - 1]) {
                if (Count() - 1 >= n) choice = n;
                break;
            }
    }
    // Choosing the weapon already in hand is ignored, since it would run the whole switch again.
    if (choice >= 0 && choice != CurrentWeaponIndex()) SelectWeapon(choice);
}

// audioPaused remembers that the pause was made here, so when time runs again a source that was
// silent before the pause is not resumed.
void PlayerWeapons::UpdateSound() {
    engine::AudioSource* source = aSources.size() > 1 ? aSources[1].Alive() : nullptr;
    if (!source) {
        missing.Error("PlayerWeapons: the holder needs a second sound source for the weapon sounds", this);
        return;
    }
    if (engine::Time::timeScale() <= 0.0f) {
        if (source->isPlaying()) {
            source->Pause();
            audioPaused = true;
        }
    } else if (audioPaused) {
        source->UnPause();
        audioPaused = false;
    }
}

// Only the position follows the camera; rotation is left alone. SwitchTo puts the outgoing weapon
// at this same position.
void PlayerWeapons::LateUpdate() {
    if (engine::Transform* cam = mainCamTransform.Alive()) transform()->SetPosition(cam->position());
}

// Steps past locked entries, at most once per carried entry. If none is unlocked, the index
// returns to where it began and that entry is selected.
void PlayerWeapons::SwitchToNext() {
    if (Count() <= 1) return;
    int start = CurrentWeaponIndex();
    int index = start;
    for (int i = 0; i < Count(); ++i) {
        index = IndexUtility::Add(index, weapons);
        if (Weapon* w = weapons[static_cast<size_t>(index)].Alive(); w && w->unlocked) break;
        if (i == Count() - 1) index = start;
    }
    SelectWeapon(index);
}

// The same search as SwitchToNext, stepping with IndexUtility::Remove.
void PlayerWeapons::SwitchToPrevious() {
    if (Count() <= 1) return;
    int start = CurrentWeaponIndex();
    int index = start;
    for (int i = 0; i < Count(); ++i) {
        index = IndexUtility::Remove(index, weapons);
        if (Weapon* w = weapons[static_cast<size_t>(index)].Alive(); w && w->unlocked) break;
        if (i == Count() - 1) index = start;
    }
    SelectWeapon(index);
}

// Unlike SwitchToNext it only searches, and it returns null when nothing is unlocked, which lets
// DropWeapon fall back to index 0.
Weapon* PlayerWeapons::NextUnlocked(int from) const {
    int index = from;
    for (int i = 0; i < Count(); ++i) {
        index = IndexUtility::Add(index, weapons);
        if (Weapon* w = weapons[static_cast<size_t>(index)].Alive(); w && w->unlocked) return w;
    }
    return nullptr;
}

// The latest request wins. A switch stopped during its wait has not yet changed activeWeapon, so
// the new one still starts from the weapon that is really out.
void PlayerWeapons::StartSwitch(engine::Routine routine) {
    StopRoutine(kSwitchRoutine);
    StartRoutine(kSwitchRoutine, std::move(routine));
}

void PlayerWeapons::SelectWeapon(WeaponID id) { StartSwitch(IE_SelectWeapon(id)); }

void PlayerWeapons::SelectWeapon(int index) { StartSwitch(IE_SelectWeaponIndex(index)); }

// Not a coroutine itself: the target is looked up at the call, and only the weapon found is
// carried into SwitchTo.
engine::Routine PlayerWeapons::IE_SelectWeapon(WeaponID id) { return SwitchTo((*this)[id]); }

engine::Routine PlayerWeapons::IE_SelectWeaponIndex(int index) { return SwitchTo((*this)[index]); }

// Sets the clip's position and speed, and starts it only when fade is true. A weapon without the
// animation or the clip is left as it is.
void PlayerWeapons::PlaySprintClip(Weapon& w, float normalizedTime, float speed, bool fade) {
    const char* name = w.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    auto* anim = w.GetComponent<engine::Animation>();
    engine::AnimationState* clip = anim ? anim->GetState(name) : nullptr;
    if (!clip) return;
    clip->SetNormalizedTime(normalizedTime);
    clip->speed = speed;
    if (fade) anim->CrossFade(name, 0.00025f);
}

// Ends whatever the outgoing weapon was doing, starts the time lock read by Update, and plays the
// switch sound and camera movement. With no outgoing weapon, the steps that concern it are
// skipped.
void PlayerWeapons::PrepareWeaponSwitching(Weapon* outgoing) {
    if (FPSPlayer* player = FPSPlayerComponent.Alive()) player->zoomed = false;
    Ironsights* sights = IronsightsComponent.Alive();
    if (outgoing) {
        // Reads the sights' reloading flag, so this has to come before the flag is cleared below.
        // A weapon without a magazine is returned to its neutral clip and its count of reloaded
        // rounds starts over.
        if (!outgoing->IsMagazine() && sights && sights->reloading)
            if (engine::GameObject* mesh = outgoing->weaponMesh.Alive())
                if (auto* anim = mesh->GetComponent<engine::Animation>(); anim && anim->GetState("Neutral")) {
                    anim->GetState("Neutral")->speed = 1.5f;
                    anim->Play("Neutral");
                    outgoing->bulletsReloaded = 0;
                }
        outgoing->StopRoutine("Reload");
    }
    if (sights) sights->reloading = false;
    switchTime = engine::Time::time() - engine::Time::deltaTime();
    switching = true;
    engine::Transform* cam = mainCamTransform.Alive();
    // Early in a level this is skipped, so bringing up the empty hands at the start makes no
    // sound.
    if (SinceLoad() > 2.0f && cam) {
        if (engine::AudioClip* clip = changesnd.Alive()) engine::AudioSource::PlayClipAtPoint(clip, cam->position());
        if (auto* anim = cam->gameObject()->GetComponent<engine::Animation>(); anim && anim->GetState("CameraSwitch")) {
            anim->Rewind("CameraSwitch");
            anim->CrossFade("CameraSwitch", 0.35f);
        }
    }
    if (!outgoing) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    // When running or moving prone, the clip is put at its end without a fade. Otherwise it runs
    // forward from its start, the reverse of what SetActiveWeapon plays for the incoming weapon.
    if (walker && (walker->canRun || walker->proneMove))
        PlaySprintClip(*outgoing, 1.0f, 1.0f, false);
    else
        PlaySprintClip(*outgoing, 0.0f, 1.5f, true);
}

// Both weapons are held as references and checked again after the wait, since either may be
// destroyed during it. While the walker hides the weapon, the request is dropped.
engine::Routine PlayerWeapons::SwitchTo(engine::Ref<Weapon> target) {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    if (!target.Alive() || (walker && walker->hideWeapon)) co_return;
    engine::Ref<Weapon> outgoing = activeWeapon;
    PrepareWeaponSwitching(outgoing.Alive());
    if (SinceLoad() > 2.0f) {
        if (Ironsights* sights = IronsightsComponent.Alive())
            sights->switchMove = outgoing.Alive() && outgoing->IsMelee() ? -1.2f : -0.4f;
        // Gives the old weapon time to go down before the objects are swapped. Within the first
        // two seconds the swap follows at once.
        co_await engine::WaitForSeconds(0.2f);
    }
    Weapon* next = target.Alive();
    if (!next) co_return;
    if (Weapon* old = outgoing.Alive()) {
        old->transform()->SetPosition(transform()->position());
        PlaySprintClip(*old, 1.0f, 1.0f, false);
        old->sprintState = true;
        // Reselecting the weapon already out must not switch its object off and on again.
        if (old != next) old->gameObject()->SetActive(false);
    }
    SetActiveWeapon(*next);
}

void PlayerWeapons::SetActiveWeapon(Weapon& next) {
    // Exactly one carried weapon is out.
    for (const auto& ref : weapons)
        if (Weapon* w = ref.Alive(); w && w != &next && w->gameObject()->activeSelf()) w->gameObject()->SetActive(false);
    // The first time a weapon is selected, this wakes the copy that CreateFromTemplate left
    // inactive.
    next.gameObject()->SetActive(true);
    currentWeaponID = next.id;
    engine::Vector3 local = next.transform()->localPosition();
    next.transform()->SetLocalPosition(local + engine::Vector3(0.0f, local.y - 0.3f, 0.0f));
    Ironsights* sights = IronsightsComponent.Alive();
    if (SinceLoad() > 2.0f && sights) sights->switchMove = 0.0f;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    bool run = walker && (walker->canRun || walker->proneMove);
    // Starting from the clip's end, a speed of -1.5 plays it backwards to its beginning, which
    // raises the weapon for a player who is not running.
    PlaySprintClip(next, 1.0f, run ? 1.5f : -1.5f, true);
    if (sights) {
        // The sights, the player and the camera kick each keep their own pointer to the weapon in
        // hand. They have to change together with activeWeapon, or they would go on working with
        // the weapon just put away.
        sights->gun = next.gameObject();
        sights->gunObj = next.gameObject();
        sights->weapon = &next;
    }
    if (FPSPlayer* player = FPSPlayerComponent.Alive()) player->WeaponBehaviorComponent = &next;
    if (CameraKick* kick = CameraKickComponent.Alive()) kick->gun = next.gameObject();
    activeWeapon = &next;
}

// Throws out the weapon's pickup object and then decides what comes into the hands. A weapon that
// is not carried is ignored.
void PlayerWeapons::DropWeapon(WeaponID id) {
    Weapon* dropped = (*this)[id];
    if (!dropped) return;
    // Has to come before the count and the search for the next weapon below, as both pass over
    // entries that are not unlocked.
    dropped->unlocked = false;
    if (engine::AudioSource* source = aSources.size() > 1 ? aSources[1].Alive() : nullptr) source->Stop();

    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    float forward = walker ? walker->inputY : 0.0f;
    // A living player throws with 8 when moving forward, 2 when moving back and 4 otherwise; a
    // dead one with 4 or 2.
    float strength = deadDropped ? (forward > 0.0f ? 4.0f : 2.0f)
                                 : (forward > 0.0f ? 8.0f : forward < 0.0f ? 2.0f : 4.0f);
    UpdateTotalWeapons();

    engine::Transform* cam = mainCamTransform.Alive();
    engine::GameObject* player = playerObj.Alive();
    // A weapon with no pickup object is still given up, and the switch below goes ahead without a
    // throw.
    if (engine::GameObject* drop = dropped->weaponDropObj.Alive(); drop && cam && player) {
        engine::Vector3 ahead = player->transform()->forward();
        engine::GameObject* thrown = engine::GameObject::Instantiate(
            drop, cam->position() + ahead * 0.25f + engine::Vector3::up() * -0.25f, cam->rotation());
        if (engine::Rigidbody* body = thrown->GetComponent<engine::Rigidbody>()) {
            body->AddForce(ahead * strength, engine::ForceMode::Impulse);
            // Each of the two spins takes either direction with about equal chance, so there are
            // four possible ways to tumble.
            body->AddRelativeTorque(engine::Vector3::up() * (engine::Random::value() > 0.5f ? 7.0f : -7.0f),
                                    engine::ForceMode::Impulse);
            body->AddRelativeTorque(engine::Vector3::right() * (engine::Random::value() > 0.5f ? 7.0f : -7.0f),
                                    engine::ForceMode::Impulse);
        } else {
            engine::Log::Error("PlayerWeapons: the dropped weapon's pickup has no rigid body to throw", this);
        }
    }

    if (deadDropped) {
        SelectWeapon(0);
        return;
    }
    FPSPlayer* fps = FPSPlayerComponent.Alive();
    Weapon* backup = (*this)[backupWeaponID];
    // The last counted weapon is gone. The backup comes up if it is still unlocked and the player
    // has more than 1 hit point, otherwise the empty hands. currentWeaponID still names the weapon
    // in hand here, because no switch has started yet.
    if (totalWeapons == 0 && currentWeaponID != WeaponID::Unarmed && currentWeaponID != backupWeaponID) {
        if (backup && backup->unlocked && fps && fps->hitPoints > 1.0f)
            SelectWeapon(backupWeaponID);
        else
            SelectWeapon(0);
        return;
    }
    // The weapon in hand was the one dropped: bring up the next one still carried.
    if (activeWeapon.Alive() == dropped) {
        // The search starts at the dropped weapon's own position, which is still the current one.
        // Dropping a weapon that was not in hand never gets here and leaves the hands as they are.
        Weapon* next = NextUnlocked(CurrentWeaponIndex());
        if (next)
            SelectWeapon(next->id);
        else
            SelectWeapon(0);
    }
}

void PlayerWeapons::Describe(engine::TypeBuilder<PlayerWeapons>& t) {
    // The carried list, the sound sources and the components found in Start are not registered
    // here; they are filled while running.
    t.Field("backupWeaponID", &PlayerWeapons::backupWeaponID)
        .Field("maxWeapons", &PlayerWeapons::maxWeapons)
        .Field("settings", &PlayerWeapons::settings)
        .Field("activeWeapon", &PlayerWeapons::activeWeapon)
        .Field("playerObj", &PlayerWeapons::playerObj)
        .Field("cameraObj", &PlayerWeapons::cameraObj)
        .Field("weaponObj", &PlayerWeapons::weaponObj)
        .Field("changesnd", &PlayerWeapons::changesnd)
        .Field("waterMuzzleFlashColor", &PlayerWeapons::waterMuzzleFlashColor)
        .Method("SwitchToNext", &PlayerWeapons::SwitchToNext)
        .Method("SwitchToPrevious", &PlayerWeapons::SwitchToPrevious)
        .Method("UpdateTotalWeapons", &PlayerWeapons::UpdateTotalWeapons);
}

}  // namespace game

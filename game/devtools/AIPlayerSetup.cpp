// The bot's contact with the game: switching on, the initialisation that takes the player's own
// controls out of play, the answering of popups with the death statistics, the end of a run and
// the sensor grid.
#include <functional>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/core/SceneManagement.h"
#include "game/devtools/AIPlayer.h"
#include "game/devtools/AIPlayerPersistent.h"
#include "game/devtools/GridObjectController.h"
#include "game/flow/UIManager.h"
#include "game/online/EarnAmmoScript.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/UIRemoveAdsGameplay.h"
#include "game/player/AimingSnap.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/player/SmoothMouseLook.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/PlayerWeapons.h"

namespace game {

namespace {
// Twenty minutes of accumulated frame time, after which timer ends the run.
constexpr float kRunSeconds = 1200.0f;
constexpr float kEndWaitSeconds = 8.0f;
// After a counted death, further ones are ignored for this many real seconds.
constexpr float kDeathCountPause = 2.0f;

// False as well for a popup that was never found or no longer exists, so callers need no check of
// their own.
bool Visible(const engine::Ref<engine::GameObject>& popup) {
    engine::GameObject* g = popup.Alive();
    return g && g->activeInHierarchy();
}
}  // namespace

// Repeated calls do nothing. The flag is set before InitParameters, which returns at once while
// the bot is inactive.
void AIPlayer::SwitchOn() {
    if (isActive) return;
    isActive = true;
    // The per-frame step moves the grid from the first active frame on, so it exists before then.
    if (!gridPivot) createColliderGrid();
    Report("switched on in " + SceneManagement::Name());
    InitParameters();
}

// Sends one line to both the engine log and the remote log.
void AIPlayer::Report(const std::string& line) {
    engine::Log::Info("AIPlayer: " + line, this);
    remoteLog.AddLine(line);
}

void AIPlayer::InitParameters() {
    if (!isActive) return;
    // The references and popups are gathered once; the many later calls (after a continue, a
    // weapon cycle, a threat) only take the player's controls out of play again.
    if (setUp && playerWeapons && playerCamera) {
        TakeControls();
        return;
    }
    setUp = true;
    engine::Log::Info("Player AI init parameters", this);
    // Optional: without the keeper object the reference is left as it was and no error is logged.
    if (engine::GameObject* keeper = FindObject("PlayerAIPersistent"))
        persistent = engine::Ref<AIPlayerPersistent>(keeper->GetComponent<AIPlayerPersistent>());

    engine::GameObject* self = gameObject();
    body = engine::Ref<engine::Rigidbody>(self->GetComponent<engine::Rigidbody>());
    agent = engine::Ref<engine::NavMeshAgent>(self->GetComponent<engine::NavMeshAgent>());
    inputControl = engine::Ref<InputControl>(self->GetComponent<InputControl>());
    movement = engine::Ref<Movement>(self->GetComponent<Movement>());
    fpsPlayer = engine::Ref<FPSPlayer>(self->GetComponent<FPSPlayer>());

    playerCamera = engine::Ref<engine::GameObject>(FindObject("FPS Camera"));
    snapAimingObject = engine::Ref<engine::GameObject>(FindObject("SnapAimingObject"));
    engine::GameObject* holder = FindObject("FPS Weapons");
    playerWeapons = engine::Ref<PlayerWeapons>(holder ? holder->GetComponent<PlayerWeapons>() : nullptr);

    if (engine::GameObject* cam = playerCamera.Alive()) {
        // Starts the view along the body's own direction.
        cam->transform()->SetForward(transform()->forward());
    } else {
        missing.Error("AIPlayer: no object \"FPS Camera\"; the bot cannot aim", this);
    }
    // Has to follow the lookups above, because TakeControls passes over any reference that is not
    // set.
    TakeControls();
    FindPopups();

    // A missing part is reported but does not stop the setup; the bot carries on with whatever was
    // found.
    if (!agent) missing.Error("AIPlayer: the player object has no navigation agent; the bot cannot walk", this);
    if (!fpsPlayer) missing.Error("AIPlayer: the bot's object carries no FPSPlayer", this);
    if (!playerWeapons) missing.Error("AIPlayer: no object \"FPS Weapons\" with PlayerWeapons; the bot cannot shoot", this);

    // Only the first child is looked at. The name is matched by substring, so a copy with
    // something added to its name is removed too.
    if (engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr) {
        const std::string& name = first->gameObject()->name;
        if (name.find("player_navmeshagent") != std::string::npos ||
            name.find("player_bounce_effect") != std::string::npos)
            engine::Object::Destroy(first->gameObject());
    }
}

// Sets fixed states only, so calling it again changes nothing unless the game has handed a control
// back in the meantime. Each part is checked separately, and one that is missing does not keep the
// others from being switched off.
void AIPlayer::TakeControls() {
    if (engine::GameObject* cam = playerCamera.Alive())
        if (auto* look = cam->GetComponent<SmoothMouseLook>()) look->SetEnabled(false);
    if (engine::Rigidbody* rb = body.Alive()) {
        rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX);
        // A kinematic body is not pushed by forces or gravity, which leaves the movement to the
        // navigation agent.
        rb->SetIsKinematic(true);
    }
    if (InputControl* in = inputControl.Alive()) in->SetEnabled(false);
    if (Movement* move = movement.Alive()) move->SetEnabled(false);
    if (engine::GameObject* snap = snapAimingObject.Alive())
        if (auto* aim = snap->GetComponent<AimingSnap>()) aim->SetEnabled(false);
    // Not enabled while AIIsOnOffMeshLink is set, so a call made during a link crossing does not
    // turn the agent back on halfway.
    if (engine::NavMeshAgent* nav = agent.Alive(); nav && !AIIsOnOffMeshLink) nav->SetEnabled(true);
}

// Without a UIManager the popup references stay as they were; those never set read as not visible
// in playerStatus, which then does not react to them.
void AIPlayer::FindPopups() {
    // The popups are found through the interface root's own references rather than by child
    // position, which depends on how a scene lays the root out.
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    if (!ui) {
        missing.Error("AIPlayer: no UIManager; the bot cannot answer popups", this);
    } else {
        powerUpPopup = ui->m_PowerUpCanvas;
        saveMePopup = ui->saveMe;
        deathPopup = ui->removeAds;
        rateUsPopup = ui->rateUsGameObject;
        engine::GameObject* save = saveMePopup.Alive();
        saveLife = engine::Ref<SaveLifeScript>(save ? save->GetComponent<SaveLifeScript>() : nullptr);
        engine::GameObject* second = deathPopup.Alive();
        removeAds = engine::Ref<UIRemoveAdsGameplay>(second ? second->GetComponent<UIRemoveAdsGameplay>() : nullptr);
        // The interface refers to a button component here; its game object is what playerStatus
        // watches as the ammunition popup.
        engine::Component* earn = ui->m_EarnAmmoButton.Alive();
        earnAmmoPopup = engine::Ref<engine::GameObject>(earn ? earn->gameObject() : nullptr);
        earnAmmo = engine::Ref<EarnAmmoScript>(earnAmmoPopup ? earnAmmoPopup->GetComponent<EarnAmmoScript>() : nullptr);
    }
    ResultScreenController* result = engine::FindObjectOfType<ResultScreenController>(true);
    resultController = engine::Ref<ResultScreenController>(result);
    resultScreen = engine::Ref<engine::GameObject>(result ? result->gameObject() : nullptr);
    // Cleared first, so that a new search that finds no button does not keep the one from an
    // earlier search.
    resultContinueButton = nullptr;
    if (engine::GameObject* canvas = result ? result->parentCanvas.Alive() : nullptr)
        if (engine::Transform* next = canvas->transform()->Find("NextButton"))
            resultContinueButton = engine::Ref<engine::GameObject>(next->gameObject());
    engine::Log::Info("UIResultScreen: " + (result ? result->gameObject()->name : std::string("none")), this);
}

// Works in two passes: it first turns the visible popups into flags, then acts on each flag and
// clears it. The power-up and rating popups are simply closed in the first pass.
void AIPlayer::playerStatus() {
    if (engine::GameObject* power = powerUpPopup.Alive(); power && power->activeInHierarchy()) power->SetActive(false);
    if (Visible(saveMePopup)) isDead = true;
    if (Visible(earnAmmoPopup)) needAmmo = true;
    if (Visible(deathPopup)) isDead = true;
    // Both the button and the screen itself must be showing before the level is left.
    if (Visible(resultContinueButton) && resultScreen && resultScreen->activeInHierarchy()) resultScreenOpen = true;
    if (Visible(deathPopup)) deathPopupShown = true;
    if (Visible(rateUsPopup))
        if (auto* rate = rateUsPopup->GetComponent<RateUsManager>()) rate->Close();
    // Play time since the last recorded death; CountDeath stores it and starts it again from zero.
    deathTimeRun += engine::Time::deltaTime();

    // One continue per death: the second death popup's continue goes through the save-me
    // continue itself, so both are never asked for, and neither again while the popup waits.
    bool dying = isDead || deathPopupShown;
    // Allows a new request only once no death popup is showing. With a popup up during frames 10
    // to 12, frame 10 asks for the continue, 11 and 12 just clear their flags, and frame 13 makes
    // the next death count again.
    if (!dying) continueAsked = false;
    // Takes precedence when both death popups are up, and clears isDead too so that the other
    // branch does not follow.
    if (deathPopupShown) {
        deathPopupShown = false;
        isDead = false;
        if (!continueAsked) {
            continueAsked = true;
            if (UIRemoveAdsGameplay* second = removeAds.Alive())
                second->WatchVideo();
            else
                engine::Log::Warning("AIPlayer: the second death popup has no UIRemoveAdsGameplay", this);
            // Needed after a continue: the player's controls may be on again and have to be taken
            // out of play.
            InitParameters();
            // Counts the death without recording a time or place; only the save-me branch below
            // records those.
            CountDeath(false);
        }
    } else if (isDead) {
        isDead = false;
        if (!continueAsked) {
            continueAsked = true;
            if (SaveLifeScript* save = saveLife.Alive())
                save->SaveLife();
            else
                engine::Log::Warning("SaveMe life script not found--------------------------", this);
            InitParameters();
            CountDeath(true);
        }
    }
    if (needAmmo) {
        needAmmo = false;
        if (EarnAmmoScript* earn = earnAmmo.Alive()) earn->RewardAmmo();
        ++ammoCounter;
        InitParameters();
    }
    if (resultScreenOpen) {
        engine::Log::Info("Result Screen is open............................", this);
        resultScreenOpen = false;
        // Reported before NextLevel, while the bot's level is still the current one.
        Report("level end: result screen left");
        if (ResultScreenController* result = resultController.Alive()) result->NextLevel();
    }
}

// Counts a death unless one was counted within the last kDeathCountPause seconds: after one at 0
// s, another at 1.5 s is dropped and one at 2.5 s counts. recordPlace also stores the time and the
// position.
void AIPlayer::CountDeath(bool recordPlace) {
    if (!canUseCounterTime) return;
    canUseCounterTime = false;
    ++dieCounter;
    if (recordPlace) {
        // Stores the interval and not the total: recorded deaths after 30 s and 75 s of play give
        // 30 and 45.
        deathTimes.push_back(deathTimeRun);
        // The marker belongs to the bot's scene. The position is also kept as a plain value in
        // deathPlaces, which does not depend on the marker object.
        engine::GameObject* mark =
            engine::GameObject::Create("DeathPlace_" + std::to_string(dieCounter), gameObject()->scene());
        mark->transform()->SetPosition(transform()->position());
        deathPlacesObjects.emplace_back(mark);
        deathPlaces.push_back(transform()->position());
        deathTimeRun = 0.0f;
    }
    Report("death " + std::to_string(dieCounter));
    StartRoutine("DieCounterTime", DieCounterTime());
}

// Waits in real time, so counting resumes even if the game clock is stopped by a popup.
engine::Routine AIPlayer::DieCounterTime() {
    co_await engine::WaitForSecondsRealtime(kDeathCountPause);
    canUseCounterTime = true;
}

// Adds up frame time while the bot is active and forceEnd is set. Clearing forceEnd at the limit
// makes EndOfRun start once and not on each later frame.
void AIPlayer::timer() {
    if (!isActive || !forceEnd) return;
    timeInSeconds += engine::Time::deltaTime();
    if (timeInSeconds > kRunSeconds) {
        forceEnd = false;
        Report("run time over");
        StartRoutine("EndOfRun", EndOfRun());
    }
}

// The last log goes out first; the wait gives its requests time to finish before the application
// closes.
engine::Routine AIPlayer::EndOfRun() {
    engine::Log::Info("Waiting to send last log to server (including screenshoot)", this);
    remoteLog.OnQuit();
    co_await engine::WaitForSeconds(kEndWaitSeconds);
    engine::Application::Quit();
}

// Builds the sensor cells around a pivot that moves with the bot. Entry i of gridX and gridZ gives
// the column and row of cell i, so both tables need at least as many entries as gridObjects.
void AIPlayer::createColliderGrid() {
    AIPlayer* owner = engine::FindObjectOfType<AIPlayer>();
    if (!owner) owner = this;
    engine::GameObject* pivot = engine::GameObject::Create("Grid", gameObject()->scene());
    // Passing false keeps the local position, which puts the pivot at the owner's origin rather
    // than leaving it at the world's.
    pivot->transform()->SetParent(owner->transform(), false);
    gridPivot = engine::Ref<engine::Transform>(pivot->transform());
    for (size_t i = 0; i < gridObjects.size(); ++i) {
        engine::GameObject* cell = engine::GameObject::Create("gridOBJ" + std::to_string(i), gameObject()->scene());
        auto* box = cell->AddComponent<engine::BoxCollider>();
        box->SetSize({gridSize, 2.0f, gridSize});
        // As triggers the cells notice what overlaps them without blocking it. Gravity is off and
        // the constraints are frozen so that physics does not move them out of the grid.
        box->SetIsTrigger(true);
        auto* rb = cell->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        cell->AddComponent<GridObjectController>();
        // The offset runs along the world axes and ignores the pivot's rotation. With a gridSize
        // of 3, column 2 and row -1 put a cell 6 along x and -3 along z from the pivot.
        cell->transform()->SetPosition(pivot->transform()->position() +
                                       engine::Vector3(static_cast<float>(gridX[i]) * gridSize, 0.0f,
                                                       static_cast<float>(gridZ[i]) * gridSize));
        // Passing true keeps the world position set just above.
        cell->transform()->SetParent(pivot->transform(), true);
        cell->layer = 2;
        gridObjects[i] = engine::Ref<engine::GameObject>(cell);
        engine::Log::Info(cell->name, this);
    }
}

// Looks for an exact name, first among the active objects of the active scene, parents before
// their children, so an active object wins over a hidden one of the same name. Gives null when
// nothing matches.
engine::GameObject* AIPlayer::FindObject(const std::string& name) {
    std::function<engine::GameObject*(engine::GameObject*)> walk = [&](engine::GameObject* g) -> engine::GameObject* {
        // An inactive object ends the search of its whole branch, since its children cannot be
        // active in the hierarchy either.
        if (!g->activeInHierarchy()) return nullptr;
        if (g->name == name) return g;
        for (engine::Transform* child : g->transform()->Children())
            if (engine::GameObject* found = walk(child->gameObject())) return found;
        return nullptr;
    };
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::GameObject* found = walk(root)) return found;
    // Then every loaded object, inactive ones too; templates are never among them.
    for (engine::GameObject* g : engine::FindObjectsOfTypeAll<engine::GameObject>())
        if (g->name == name) return g;
    return nullptr;
}

}  // namespace game

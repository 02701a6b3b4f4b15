/*
 * Builds radar blips after a scene load or an enable and then moves them every frame. Rest puts
 * the component into a waiting state; Update counts the wait, then calls ConfigureTheRadar, which
 * looks up the player and the enemy container and makes the blips through StartTheRadar. From then
 * on UpdateNav places the blips each frame, and CheckHeight swaps disc for arrow at longer
 * intervals. A blip carries the link to its target in a NavBlipReference, so both passes walk the
 * children of the disc instead of a list kept here.
 */
#include "game/flow/NewRadarScript.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/NavBlipReference.h"
#include "game/player/FPSPlayer.h"

namespace game {

namespace {
// Local scale of an enemy blip under the disc; vehicle blips get twice that.
constexpr float kBlipScale = 0.05f;
constexpr float kSpecialBlipScale = 0.1f;
// MakeBlip gives the arrow child this name and ArrowOf finds it by the same name, so the two must
// stay in step.
constexpr const char* kArrow = "Arrow";

/// Mission levels (a digit at character 5), "LevelExt" scenes and the tutorial.
bool RadarScene(const std::string& name) {
    // Keeps name[5] below in bounds: "Level" has five characters and is refused, "Level7" passes
    // on its '7', and "LevelExt-3" has 'E' there and passes on the search instead.
    if (name.size() <= 5) return false;
    // The cast matters because isdigit is undefined for negative char values, which bytes outside
    // ASCII can have.
    return std::isdigit(static_cast<unsigned char>(name[5])) || name == "Tutorial" ||
           name.find("LevelExt") != std::string::npos;
}

// Null when the blip has no arrow child or the child has no Image; CheckHeight reports both cases
// the same way.
engine::Image* ArrowOf(engine::Transform* blip) {
    engine::Transform* arrow = blip->Find(kArrow);
    return arrow ? arrow->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void NewRadarScript::Start() { Rest(); }

// Each enable subscribes anew and restarts the wait, so switching the HUD off and on rebuilds the
// radar after radarBufferTime instead of resuming it.
void NewRadarScript::OnEnable() {
    sceneListener = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnLevelFinishedLoading(scene, mode); },
        this);
    // A radar on a HUD that was hidden missed the load that showed it: it starts over as after one.
    Rest();
}

void NewRadarScript::OnDisable() {
    // Zero stands for "not subscribed". Clearing the handle after the removal keeps a second
    // disable from removing it again, and the callback, which captures this, does not outlive the
    // enabled state.
    if (sceneListener) engine::SceneManager::sceneLoaded.Remove(sceneListener);
    sceneListener = 0;
}

// Additive loads restart the radar just like single ones; the mode goes into the log line and
// nowhere else.
void NewRadarScript::OnLevelFinishedLoading(engine::Scene& scene, engine::LoadSceneMode mode) {
    engine::Log::Info("Level Loaded " + scene.name() + " " +
                      (mode == engine::LoadSceneMode::Additive ? "Additive" : "Single"));
    Rest();
}

// Clearing activeRadar stops the per-frame work at once, while the blips already made stay where
// they are until the wait is over.
void NewRadarScript::Rest() {
    checkHeightCounter = 0.0f;
    startRadarTimeCounter = 0.0f;
    radarBufferTimeActivated = true;
    activeRadar = false;
}

void NewRadarScript::Update() {
    // The flag is dropped before configuring, so there is one attempt per wait. If the scene is no
    // radar scene, or the player or the enemy container is not there yet, the radar stays off
    // until Rest runs again.
    if (radarBufferTimeActivated) {
        startRadarTimeCounter += engine::Time::deltaTime();
        if (startRadarTimeCounter > radarBufferTime) {
            radarBufferTimeActivated = false;
            ConfigureTheRadar();
        }
    }
    // Tested after the wait block, so a radar that has just started is placed in the same frame.
    if (!activeRadar) return;
    FPSPlayer* p = player.Alive();
    if (!p) return;  // the level ended under a radar kept across scenes
    checkHeightCounter += engine::Time::deltaTime();
    // The counter starts at zero with the radar, so at the default of 0.5 s a new blip shows as a
    // disc for about half a second before it can become an arrow.
    if (checkHeightCounter > timeForChecking) {
        CheckHeight();
        checkHeightCounter = 0.0f;
    }
    // Blip offsets are written in unrotated world axes; the turn comes from one rotation about z,
    // applied either to this object by the heading or to the compass by its negative.
    float heading = p->transform()->eulerAngles().y;
    if (mapRotation)
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
    else if (engine::Image* compass = navCompass.Alive())
        compass->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -heading));
    UpdateNav();
}

// Order matters here: old children are destroyed first, then the references are looked up afresh,
// because those from the previous scene may be dead, and drawing comes last because it reads them.
void NewRadarScript::ConfigureTheRadar() {
    if (!RadarScene(SceneManagement::Name())) return;
    ClearRadar();
    player = Locator::Get<FPSPlayer>();
    enemyManager = Locator::Get<EnemyManager>();
    // Vehicle lists are rebuilt just for levels flagged for them. The names must match exactly, so
    // "Tank (1)" would not be collected.
    if (hasSpecialEnemy) {
        vehicles.clear();
        vehicleChildren.clear();
        engine::GameObject* holder = engine::GameObject::Find("NPCVehicles");
        vehicleManager = holder;
        npcVehiclesExist = holder != nullptr;
        if (holder) {
            for (engine::Transform* t : holder->GetComponentsInChildren<engine::Transform>()) {
                vehicleChildren.emplace_back(t);
                const std::string& name = t->gameObject()->name;
                if (name == "Tank" || name == "NPC-Helicopter") vehicles.emplace_back(t);
            }
        }
    }
    // Without both, activeRadar stays false and Update does no more than return early.
    if (player.Alive() && enemyManager.Alive()) StartTheRadar();
}

void NewRadarScript::ClearRadar() {
    engine::Transform* self = transform();
    // Counts down so that the indices still to visit stay valid whether or not a destroyed child
    // leaves the list at once.
    for (int i = self->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(self->GetChild(i)->gameObject());
}

// Takes a snapshot: Update never adds blips, so an enemy that joins the container later gets none
// until the radar is configured again.
void NewRadarScript::StartTheRadar() {
    DrawNav();
    if (hasSpecialEnemy && npcVehiclesExist) DrawSpecialNav();
    activeRadar = true;
}

// Maps world x to radar x and world z to radar y, dropping height. With the player at (10, 0, 20),
// a target at (25, 3, 40) gives (15, 20). Without a live player the world coordinates are returned
// as they are.
engine::Vector2 NewRadarScript::GetNavPosition(const engine::Vector3& p) const {
    FPSPlayer* self = player.Alive();
    if (!self) return {p.x, p.z};
    engine::Vector3 at = self->transform()->position();
    return {p.x - at.x, p.z - at.z};
}

// Measures in three dimensions, unlike GetNavPosition. A target 25 away on the ground and 20 above
// gives 625 + 400 = 1025, more than 30 × 30 = 900, so it is out of range although its flat offset
// would fit. Without a player the result is 0, which counts as in range.
float NewRadarScript::SquaredRange(const engine::Vector3& p) const {
    FPSPlayer* self = player.Alive();
    return self ? (p - self->transform()->position()).sqrMagnitude() : 0.0f;
}

void NewRadarScript::MakeBlip(engine::Transform* target, float scale, const engine::Color& tint,
                              float arrowScale, const engine::Color& arrowTint) {
    engine::Image* disc = navRadar.Alive();
    if (!disc) {
        missing.Error("NewRadarScript: no radar disc (navRadar); no blips", this);
        return;
    }
    // CheckHeight searches this name for "Tank" or "Helicopter" to choose the special colours, so
    // the target's name has to stay part of it.
    engine::GameObject* blip = engine::GameObject::Create("NavMesh_" + target->gameObject()->name);
    blip->transform()->SetParent(disc->transform(), false);
    // Scale and position are local to the disc, so they are set after the parent.
    blip->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    engine::Vector2 at = GetNavPosition(target->position());
    blip->transform()->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0f));
    auto* picture = blip->AddComponent<engine::Image>();
    picture->sprite = navSprites;
    picture->color = tint;
    auto* reference = blip->AddComponent<NavBlipReference>();
    reference->m_NavBlipReference = target;
    // Copied at creation: changing shouldEdge later affects new blips, not existing ones.
    reference->m_EdgeMode = shouldEdge;
    float range = static_cast<float>(distance);
    // Hides far blips even in edge mode; the UpdateNav pass that follows shows those again on the
    // rim.
    if (SquaredRange(target->position()) > range * range) blip->SetActive(false);

    engine::GameObject* arrow = engine::GameObject::Create(kArrow);
    arrow->transform()->SetParent(blip->transform(), false);
    // Multiplies with the blip's own scale: an arrow size of 1 on an enemy blip ends up at 0.05 of
    // the disc's units.
    arrow->transform()->SetLocalScale(engine::Vector3(arrowScale, arrowScale, arrowScale));
    arrow->transform()->SetLocalPosition(engine::Vector3::zero());
    arrow->transform()->SetLocalRotation(engine::Quaternion::identity());
    auto* arrowPicture = arrow->AddComponent<engine::Image>();
    arrowPicture->sprite = upArrow;
    arrowPicture->color = arrowTint;
    // Starts hidden; CheckHeight switches it on when the height difference calls for it.
    arrow->SetActive(false);
}

void NewRadarScript::DrawNav() {
    EnemyManager* enemies = enemyManager.Alive();
    if (!enemies) return;
    int count = enemies->Children();
    // An index can yield null, and such a slot is skipped without a blip.
    for (int i = 0; i < count; ++i)
        if (engine::Transform* target = enemies->Item(i))
            MakeBlip(target, kBlipScale, engine::Color::white(), arrowsSize, upArrowColor);
}

void NewRadarScript::DrawSpecialNav() {
    for (auto& ref : vehicles) {
        engine::Transform* vehicle = ref.Alive();
        // Vehicles that are inactive at this moment are passed over and are not looked at again
        // before the next configuration.
        if (!vehicle || !vehicle->gameObject()->activeInHierarchy() ||
            vehicle->gameObject()->name == "WayPoints")
            continue;
        MakeBlip(vehicle, kSpecialBlipScale, specialEnemyColor, specialArrowSize, specialUpArrowColor);
    }
}

// Without a disc the list is empty, which turns UpdateNav and CheckHeight into no-ops. Children
// already marked destroyed are left out because they can still be listed under their parent.
std::vector<engine::Transform*> NewRadarScript::Blips() const {
    std::vector<engine::Transform*> out;
    engine::Image* disc = navRadar.Alive();
    if (!disc) return out;
    engine::Transform* t = disc->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* child = t->GetChild(i); !child->gameObject()->IsDestroyed())
            out.push_back(child);
    return out;
}

void NewRadarScript::UpdateNav() {
    float range = static_cast<float>(distance);
    for (engine::Transform* blip : Blips()) {
        auto* reference = blip->gameObject()->GetComponent<NavBlipReference>();
        engine::Transform* target = reference ? reference->m_NavBlipReference.Alive() : nullptr;
        // The blip is hidden, not destroyed, once its target is gone. Past this test reference is
        // known to be non-null, which the edge branch relies on.
        if (!target) {
            blip->gameObject()->SetActive(false);
            continue;
        }
        // Upright however the disc turns.
        blip->SetRotation(engine::Quaternion::identity());
        engine::Vector2 at = GetNavPosition(target->position());
        if (SquaredRange(target->position()) <= range * range) {
            blip->gameObject()->SetActive(true);
            blip->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0f));
        } else if (reference->m_EdgeMode) {
            blip->gameObject()->SetActive(true);
            // Keeps the direction and replaces the length: an offset of (60, 80) normalises to
            // (0.6, 0.8) and lands at (18, 24) for a range of 30.
            engine::Vector2 rim = at.normalized() * range;
            blip->SetLocalPosition(engine::Vector3(rim.x, rim.y, 0.0f));
        } else {
            blip->gameObject()->SetActive(false);
        }
    }
}

// Works independently of UpdateNav: range decides whether the blip object is active, height
// decides which of its two pictures shows.
void NewRadarScript::CheckHeight() {
    FPSPlayer* p = player.Alive();
    if (!p) return;
    float height = p->transform()->position().y;
    for (engine::Transform* blip : Blips()) {
        auto* reference = blip->gameObject()->GetComponent<NavBlipReference>();
        engine::Transform* target = reference ? reference->m_NavBlipReference.Alive() : nullptr;
        if (!target) continue;
        auto* picture = blip->gameObject()->GetComponent<engine::Image>();
        engine::Image* arrow = ArrowOf(blip);
        if (!picture || !arrow) {
            missing.Error("NewRadarScript: a blip without its picture or arrow", this);
            continue;
        }
        const std::string& name = blip->gameObject()->name;
        bool special = name.find("Tank") != std::string::npos || name.find("Helicopter") != std::string::npos;
        float dy = target->position().y - height;
        // Strict on both sides: with the default of 5, a difference of exactly 5 keeps the disc, 7
        // gives the up arrow and -7 the down arrow.
        if (dy > heightToCheck || dy < -heightToCheck) {
            bool up = dy > heightToCheck;
            // Disables the picture component, not the blip object, because the arrow is a child of
            // the blip and would vanish with it.
            picture->SetEnabled(false);
            arrow->sprite = up ? upArrow : downArrow;
            arrow->color = special ? (up ? specialUpArrowColor : specialDownArrowColor)
                                   : (up ? upArrowColor : downArrowColor);
            float size = special ? specialArrowSize : arrowsSize;
            arrow->transform()->SetLocalScale(engine::Vector3(size, size, size));
            arrow->gameObject()->SetActive(true);
        } else {
            picture->SetEnabled(true);
            arrow->gameObject()->SetActive(false);
        }
    }
}

void NewRadarScript::Describe(engine::TypeBuilder<NewRadarScript>& t) {
    // Lists the settings and scene references; the timers, the state flags and the vehicle lists
    // are left out, as Rest and ConfigureTheRadar set them at run time.
    t.Field("player", &NewRadarScript::player)
        .Field("enemyManager", &NewRadarScript::enemyManager)
        .Field("vehicleManager", &NewRadarScript::vehicleManager)
        .Field("distance", &NewRadarScript::distance)
        .Field("mapRotation", &NewRadarScript::mapRotation)
        .Field("shouldEdge", &NewRadarScript::shouldEdge)
        .Field("navSprites", &NewRadarScript::navSprites)
        .Field("navCompass", &NewRadarScript::navCompass)
        .Field("navRadar", &NewRadarScript::navRadar)
        .Field("timeForChecking", &NewRadarScript::timeForChecking)
        .Field("heightToCheck", &NewRadarScript::heightToCheck)
        .Field("upArrowColor", &NewRadarScript::upArrowColor)
        .Field("downArrowColor", &NewRadarScript::downArrowColor)
        .Field("upArrow", &NewRadarScript::upArrow)
        .Field("downArrow", &NewRadarScript::downArrow)
        .Field("arrowsSize", &NewRadarScript::arrowsSize)
        .Field("hasSpecialEnemy", &NewRadarScript::hasSpecialEnemy)
        .Field("specialEnemyColor", &NewRadarScript::specialEnemyColor)
        .Field("specialUpArrowColor", &NewRadarScript::specialUpArrowColor)
        .Field("specialDownArrowColor", &NewRadarScript::specialDownArrowColor)
        .Field("specialArrowSize", &NewRadarScript::specialArrowSize)
        .Field("radarBufferTime", &NewRadarScript::radarBufferTime)
        .Method("ConfigureTheRadar", &NewRadarScript::ConfigureTheRadar)
        .Method("ClearRadar", &NewRadarScript::ClearRadar)
        .Method("StartTheRadar", &NewRadarScript::StartTheRadar)
        .Method("CheckHeight", &NewRadarScript::CheckHeight)
        .Method("UpdateNav", &NewRadarScript::UpdateNav);
}

}  // namespace game

/*
 * Flies a bomb run along a path that moves with the player. Each helicopter has its own copies of
 * the path points, which ride on it between runs; StartAttack hangs them under a holder that
 * Update puts at the player's position every frame. The agent goes from point to point while the
 * StartShooting routine drops pooled bombs on its own timer. StopAttack has to end each run, since
 * it halts the agent and that routine and takes the points back.
 */
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterSight.h"
#include "game/enemies/helicopter/HelicopterSoundManager.h"

namespace game {

void HelicopterSecondaryAttack::Describe(engine::TypeBuilder<HelicopterSecondaryAttack>& t) {
    t.Field("eightMovementPoints", &HelicopterSecondaryAttack::eightMovementPoints)
        .Field("auxiliarParentTransform", &HelicopterSecondaryAttack::auxiliarParentTransform)
        .Field("bombInstantiators", &HelicopterSecondaryAttack::bombInstantiators)
        .Field("rateToDropBombs", &HelicopterSecondaryAttack::rateToDropBombs)
        .Method("StartShooting", &HelicopterSecondaryAttack::StartShooting);
}

namespace {
// Tests the root itself as well, because ActiveDescendants leaves it out. The name only has to
// contain the part, so a group object whose name includes it is collected along with its points. A
// null root adds nothing.
void CollectNamed(engine::Transform* root, const std::string& part,
                  std::vector<engine::Ref<engine::Transform>>& out) {
    if (!root) return;
    if (root->gameObject()->GetName().find(part) != std::string::npos) out.emplace_back(root);
    for (engine::Transform* t : ActiveDescendants(root))
        if (t->gameObject()->GetName().find(part) != std::string::npos) out.emplace_back(t);
}
}  // namespace

void HelicopterSecondaryAttack::SetUpHelicopterSecondaryAttack() {
    eightMovementPoints.clear();
    bombInstantiators.clear();
    DropOwnPoints();
    engine::Transform* aux = FindActiveTransform("HelicopterAuxObjects");
    if (!aux) missing.Error("HelicopterSecondaryAttack: no \"HelicopterAuxObjects\" in the scene", this);
    std::vector<engine::Ref<engine::Transform>> shared;
    CollectNamed(aux, "EightAttackPoint", shared);
    // The level's path stays where it is for every other helicopter (the yard flies several at
    // once); this one carries copies at the same places, which go when it goes.
    for (const auto& point : shared) {
        engine::Transform* p = point.Alive();
        if (!p) continue;
        // A path point is a place only: a bare object, whatever the level hangs below it.
        engine::GameObject* copy = engine::GameObject::Create(p->gameObject()->GetName());
        // Placed in the world first and parented afterwards with its world place kept, so the copy
        // starts exactly where the level's point is and moves with the helicopter from then on.
        copy->transform()->SetPosition(p->position());
        copy->transform()->SetRotation(p->rotation());
        copy->transform()->SetParent(transform(), true);
        eightMovementPoints.emplace_back(copy->transform());
    }
    auxiliarParentTransform = FindActiveTransform("AuxiliarParentObject");
    // The order of the hierarchy matters here: DropBombs uses the first two points found, parents
    // before their children.
    CollectNamed(transform(), "BombInstantiator", bombInstantiators);
    rateToDropBombs = 3.0f;
}

void HelicopterSecondaryAttack::Start() {
    // One missing piece reruns the whole set-up, which also resets the drop rate to 3 s; the
    // scene's rate is therefore saved around it.
    if (eightMovementPoints.empty() || bombInstantiators.empty() || !auxiliarParentTransform.Alive()) {
        float rate = rateToDropBombs;
        SetUpHelicopterSecondaryAttack();
        rateToDropBombs = rate;
    }
    helicopterChase = GetComponent<HelicopterChase>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    bulletPooling = GetComponent<BulletPooling>();
    helicopterSoundManager = GetComponent<HelicopterSoundManager>();
    if (bombInstantiators.size() < 2)
        missing.Error(
            "HelicopterSecondaryAttack: fewer than two \"BombInstantiator\" points; drops use those there "
            "are",
            this);
}

engine::Transform* HelicopterSecondaryAttack::Player() {
    HelicopterChase* chase = helicopterChase.Alive();
    return chase ? chase->GetPlayerTransform() : nullptr;
}

void HelicopterSecondaryAttack::DropOwnPoints() {
    for (const auto& point : eightMovementPoints) engine::Object::Destroy(point);
    eightMovementPoints.clear();
}

// Mid-run its points hang under the shared holder; they must not outlive it there.
void HelicopterSecondaryAttack::OnDestroy() { DropOwnPoints(); }

void HelicopterSecondaryAttack::ReparentPoints(engine::Transform* parent) {
    ReparentAll(eightMovementPoints, parent);
}

void HelicopterSecondaryAttack::StartAttack() {
    engine::Transform* holder = auxiliarParentTransform.Alive();
    engine::Transform* player = Player();
    // The holder must move before the points are hung under it, since they keep their world places
    // at that moment. With the player at 50 and a point at 60, the point stays at 60 with an
    // offset of 10, and follows to 65 when the player walks to 55. Moved afterwards, the holder
    // would drag the points away with it.
    if (holder && player) holder->SetPosition(player->position());
    if (holder) ReparentPoints(holder);
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (eightMovementPoints.empty()) {
        missing.Error("HelicopterSecondaryAttack: no \"EightAttackPoint\" path points; the bomb run hovers",
                      this);
    } else if (agent) {
        // The counter is kept between runs, so a new run goes on with the point the last one was
        // heading for.
        pointsCounter = std::clamp(pointsCounter, 0, static_cast<int>(eightMovementPoints.size()) - 1);
        if (engine::Transform* p = eightMovementPoints[static_cast<size_t>(pointsCounter)].Alive())
            agent->SetDestination(p->position());
    }
    // Set with or without a path: a hovering helicopter still drops its bombs.
    startSecondaryAttack = true;
    if (agent) agent->Resume();
    StartRoutine("StartShooting", StartShooting());
}

void HelicopterSecondaryAttack::StopAttack() {
    startSecondaryAttack = false;
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->Stop();
    ReparentPoints(transform());
    // The drop loop has no end of its own, so it must be stopped here.
    StopRoutine("StartShooting");
}

void HelicopterSecondaryAttack::Update() {
    if (!startSecondaryAttack) return;
    MoveThroughPoints();
    SetPointsToPlayer();
}

void HelicopterSecondaryAttack::MoveThroughPoints() {
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (eightMovementPoints.empty() || !agent || agent->remainingDistance() > kPointReached) return;
    pointsCounter = (pointsCounter + 1) % static_cast<int>(eightMovementPoints.size());
    // The agent gets the point's position as it is now. If the player walks on meanwhile, the path
    // moves but the agent's goal does not, until the next point is chosen.
    if (engine::Transform* p = eightMovementPoints[static_cast<size_t>(pointsCounter)].Alive())
        agent->SetDestination(p->position());
}

void HelicopterSecondaryAttack::SetPointsToPlayer() {
    engine::Transform* holder = auxiliarParentTransform.Alive();
    engine::Transform* player = Player();
    if (holder && player) holder->SetPosition(player->position());
}

void HelicopterSecondaryAttack::DropBombs() {
    BulletPooling* pool = bulletPooling.Alive();
    if (!pool) return;
    size_t points = std::min<size_t>(bombInstantiators.size(), 2);
    for (size_t i = 0; i < points; ++i) {
        engine::Transform* at = bombInstantiators[i].Alive();
        if (!at) continue;
        engine::GameObject* bomb = pool->GetBomb();
        // With the pool exhausted there is nothing for the second spawn point either, so the drop
        // ends here, while a spawn point that is gone is merely skipped.
        if (!bomb) return;
        bomb->transform()->SetPosition(at->position());
        bomb->transform()->SetRotation(at->rotation());
        // Activated last, so the bomb comes to life at the spawn point and not where it was last
        // used.
        bomb->SetActive(true);
    }
}

// The first drop comes at once and the wait follows it: at a rate of 3 s, bombs fall at 0, 3 and 6
// s. The rate is read anew for each wait, so a change takes effect after the next drop.
engine::Routine HelicopterSecondaryAttack::StartShooting() {
    while (true) {
        DropBombs();
        if (HelicopterSoundManager* s = helicopterSoundManager.Alive()) s->PlayDroppingBombSound();
        co_await engine::WaitForSeconds(rateToDropBombs);
        if (HelicopterSoundManager* s = helicopterSoundManager.Alive()) s->StopFxSound();
    }
}

}  // namespace game

/*
 * Moves an agent over a navigation mesh along a Detour corridor. SetDestination plans a route
 * through Plan, and each Simulate call steers towards the next corner, moves the corridor and
 * writes the transform. The agent is put on a mesh lazily by EnsurePlaced, which the methods that
 * need a mesh call first. The stored position is the point on the mesh, and the transform sits
 * baseOffset above it. The transform's version number tells the agent's own writes from moves made
 * elsewhere.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "nav/NavAgentState.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Steering is horizontal; the height comes from the mesh.
Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

/// The nearest mesh point over all meshes of the system.
bool Locate(NavMeshSystem* system, const Vector3& p, const Vector3& extents, int areaMask,
            std::shared_ptr<NavMeshData>& mesh, dtPolyRef& ref, Vector3& point) {
    // system is null while the agent is disabled, so this is an ordinary failure and not an error.
    if (!system) return false;
    dtQueryFilter filter = MakeNavFilter(areaMask);
    float best = Mathf::Infinity;
    for (auto& m : system->Meshes()) {
        Vector3 pt;
        dtPolyRef r = m->FindNearest(p, extents, filter, pt);
        if (!r) continue;
        float d = Vector3::SqrDistance(p, pt);
        if (d < best) {
            best = d;
            mesh = m;
            ref = r;
            point = pt;
        }
    }
    // best drops below infinity only if some mesh had a match; otherwise the output arguments keep
    // their values.
    return best < Mathf::Infinity;
}

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& b) {
    // The engine keeps its agents in a navigation sub-namespace; tools and old scenes say so.
    b.EngineName("AI.NavMeshAgent");
    // The settings are registered but the state object is not; placement and route are built again
    // at run time.
    b.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("height", &NavMeshAgent::height)
        .Field("radius", &NavMeshAgent::radius)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("autoRepath", &NavMeshAgent::autoRepath)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Method("Stop", &NavMeshAgent::Stop)
        .Method("Resume", &NavMeshAgent::Resume)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

NavMeshAgent::NavMeshAgent() : state(std::make_unique<NavAgentState>()) {}

NavMeshAgent::~NavMeshAgent() {
    // Covers an agent destroyed while still registered; after OnDisable the pointer is already
    // null.
    if (system) system->RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
    system = NavMeshSystem::Find();
    if (!system) {
        Log::Error("NavMeshAgent on \"" + GetName() + "\": the navigation system is not installed", this);
        return;
    }
    system->AddAgent(this);
    // Makes the next use look up the mesh from wherever the transform is now.
    state->placed = false;
}

void NavMeshAgent::OnDisable() {
    // Only registered agents keep the system, so none outlives it holding a stale pointer.
    if (system) system->RemoveAgent(this);
    system = nullptr;
    DetachFromMesh();
    state->velocity = Vector3::zero();
}

// Keeps position and destination, so destination() still answers afterwards. The corridor also
// keeps its old polygons, which is why placed must be false: EnsurePlaced resets the corridor
// before it is used again.
void NavMeshAgent::DetachFromMesh() {
    NavAgentState& s = *state;
    s.mesh.reset();
    s.placed = false;
    s.pending = false;
    s.hasPath = false;
    s.status = NavMeshPathStatus::PathInvalid;
}

// Const, yet it fills in the state behind the pointer, so even a getter such as isOnNavMesh can
// place the agent.
bool NavMeshAgent::EnsurePlaced() const {
    NavAgentState& s = *state;
    if (s.placed && s.mesh) return true;
    if (!system || !transform() || IsDestroyed()) return false;
    // Goes from the transform down to the ground point: a transform at height 5 with a baseOffset
    // of 1 searches around height 4.
    Vector3 p = transform()->position() - Vector3::up() * baseOffset;
    std::shared_ptr<NavMeshData> mesh;
    dtPolyRef ref = 0;
    Vector3 point;
    if (!Locate(system, p, AgentSearchExtents(radius, height), areaMask, mesh, ref, point)) return false;
    s.mesh = std::move(mesh);
    NavPoint np(point);
    s.corridor.reset(ref, np);
    s.position = point;
    s.placed = true;
    // Placing does not move the transform. Recording its version keeps Simulate from taking the
    // current one for an outside move.
    s.writtenVersion = transform()->Version();
    return true;
}

bool NavMeshAgent::isOnNavMesh() const { return IsActiveAndEnabled() && EnsurePlaced(); }

// Needs a placed agent, since the search starts at the corridor's first polygon. It returns false
// before changing any state, so a failed plan leaves the previous route in force.
bool NavMeshAgent::Plan(const Vector3& target) {
    NavAgentState& s = *state;
    dtQueryFilter filter = MakeNavFilter(areaMask);
    Vector3 endPoint;
    dtPolyRef endRef = s.mesh->FindNearest(target, kDestinationExtents, filter, endPoint);
    if (!endRef) return false;
    dtPolyRef path[NavAgentState::kMaxPath];
    int count = 0;
    NavPoint start(s.position), end(endPoint);
    s.mesh->query->findPath(s.corridor.getFirstPoly(), endRef, start, end, &filter, path, &count,
                            NavAgentState::kMaxPath);
    if (count == 0) return false;
    s.status = NavMeshPathStatus::PathComplete;
    if (path[count - 1] != endRef) {
        // Unreachable target: head for the closest point of the last polygon reached.
        NavPoint closest;
        s.mesh->query->closestPointOnPoly(path[count - 1], end, closest, nullptr);
        endPoint = NavVec(closest);
        // The corridor and the stored destination must share the same end point, or the agent
        // would stop somewhere other than what destination() reports.
        end = NavPoint(endPoint);
        s.status = NavMeshPathStatus::PathPartial;
    }
    s.corridor.setCorridor(end, path, count);
    s.destination = endPoint;
    s.hasDestination = true;
    // The route is already complete here. The flag just holds back hasPath() until the next
    // Simulate clears it.
    s.pending = true;
    s.hasPath = true;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Finite(target)) {
        Log::Error("NavMeshAgent.SetDestination on \"" + GetName() + "\": the target is not a finite point",
                   this);
        return false;
    }
    if (!IsActiveAndEnabled() || !EnsurePlaced()) {
        Log::Error(
            "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh (\"" +
                GetName() + "\")",
            this);
        return false;
    }
    // Can still be false without a log message, when no mesh lies near the target or no route
    // starts.
    return Plan(target);
}

Vector3 NavMeshAgent::destination() const {
    return state->hasDestination ? state->destination : nextPosition();
}

bool NavMeshAgent::pathPending() const { return state->pending; }
bool NavMeshAgent::hasPath() const { return state->hasPath && !state->pending; }
NavMeshPathStatus NavMeshAgent::pathStatus() const { return state->status; }

// While a plan is pending this is the straight-line distance. Afterwards it adds up the legs
// between corners: from the origin through (3, 0, 0) to (3, 0, 4) gives 3 + 4 = 7.
float NavMeshAgent::remainingDistance() const {
    NavAgentState& s = *state;
    if (s.pending) {
        // Never 0 while pending: callers treat exactly 0 as "arrived".
        return Mathf::Max(Vector3::Distance(s.position, s.destination), Vector3::kEpsilon);
    }
    if (!s.hasPath || !s.mesh) return 0.0f;
    float corners[NavAgentState::kMaxCorners * 3];
    unsigned char flags[NavAgentState::kMaxCorners];
    dtPolyRef polys[NavAgentState::kMaxCorners];
    dtQueryFilter filter = MakeNavFilter(areaMask);
    int n = s.corridor.findCorners(corners, flags, polys, NavAgentState::kMaxCorners, s.mesh->query, &filter);
    float total = 0.0f;
    Vector3 prev = s.position;
    for (int i = 0; i < n; ++i) {
        Vector3 c = NavVec(&corners[i * 3]);
        total += Vector3::Distance(prev, c);
        prev = c;
    }
    // The corner buffer can fill up before the target. The rest is then counted as a straight
    // line, so the result may be shorter than the real way.
    if (n > 0 && !(flags[n - 1] & DT_STRAIGHTPATH_END))
        total += Vector3::Distance(prev, NavVec(s.corridor.getTarget()));
    return total;
}

// Worked out afresh from the current position, so corners already passed are not in it. Without a
// route the result is a default path.
NavMeshPath NavMeshAgent::path() const {
    NavMeshPath out;
    const NavAgentState& s = *state;
    if (!s.hasPath || !s.mesh) return out;
    float corners[NavAgentState::kMaxPath * 3];
    int n = 0;
    NavPoint start(s.position);
    s.mesh->query->findStraightPath(start, s.corridor.getTarget(), s.corridor.getPath(),
                                    s.corridor.getPathCount(), corners, nullptr, nullptr, &n,
                                    NavAgentState::kMaxPath);
    for (int i = 0; i < n; ++i) out.corners.push_back(NavVec(&corners[i * 3]));
    out.status = s.status;
    return out;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& out) const {
    out.ClearCorners();
    if (!Finite(target) || !IsActiveAndEnabled() || !EnsurePlaced()) return false;
    // Starts from the point on the mesh, not the transform, and leaves the agent's own route
    // alone.
    return NavMesh::CalculatePath(state->position, target, areaMask, out);
}

Vector3 NavMeshAgent::velocity() const { return state->velocity; }
void NavMeshAgent::SetVelocity(const Vector3& v) {
    if (!Finite(v)) {
        Log::Error("NavMeshAgent.velocity on \"" + GetName() + "\": not a finite vector", this);
        return;
    }
    // Simulate accelerates from this value towards the desired velocity, so a push set here fades
    // at the rate of acceleration.
    state->velocity = v;
}
Vector3 NavMeshAgent::desiredVelocity() const { return state->desiredVelocity; }

// The point on the mesh, without baseOffset. Unlike isOnNavMesh it does not try to place the
// agent.
Vector3 NavMeshAgent::nextPosition() const {
    if (state->placed) return state->position;
    return transform() ? transform()->position() - Vector3::up() * baseOffset : Vector3::zero();
}

void NavMeshAgent::SetNextPosition(const Vector3& p) {
    if (!Finite(p) || !EnsurePlaced()) return;
    // Going through Move keeps the agent on the mesh, so it may end up short of p.
    Move(p - state->position);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!Finite(offset) || !EnsurePlaced()) return;
    NavAgentState& s = *state;
    dtQueryFilter filter = MakeNavFilter(areaMask);
    NavPoint target(s.position + offset);
    // movePosition slides along the surface and stops at its borders, so the position is read back
    // from the corridor instead of adding the offset.
    if (s.corridor.movePosition(target, s.mesh->query, &filter)) s.position = NavVec(s.corridor.getPos());
    WriteTransform();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) {
        Log::Error("NavMeshAgent.Warp on \"" + GetName() + "\": the position is not a finite point", this);
        return false;
    }
    std::shared_ptr<NavMeshData> mesh;
    dtPolyRef ref = 0;
    Vector3 point;
    // The search comes before any change to the state, so a failed warp leaves placement and route
    // as they were.
    if (!Locate(system, position, AgentSearchExtents(radius, height), areaMask, mesh, ref, point)) {
        Log::Warning(
            "NavMeshAgent.Warp on \"" + GetName() + "\": no navigation mesh near " + position.ToString(),
            this);
        return false;
    }
    NavAgentState& s = *state;
    // Drops the old route first; the lines below then put the agent on the mesh just found.
    DetachFromMesh();
    s.hasDestination = false;
    s.mesh = std::move(mesh);
    NavPoint np(point);
    s.corridor.reset(ref, np);
    s.position = point;
    s.placed = true;
    s.velocity = Vector3::zero();
    s.desiredVelocity = Vector3::zero();
    // Has to follow the new position, because it copies that to the transform.
    WriteTransform();
    return true;
}

void NavMeshAgent::ResetPath() {
    NavAgentState& s = *state;
    s.pending = false;
    s.hasPath = false;
    s.hasDestination = false;
    s.status = NavMeshPathStatus::PathInvalid;
    if (s.placed) {
        NavPoint p(s.position);
        // Shrinks the corridor to the polygon the agent stands on, so the old target is gone but
        // the placement holds.
        s.corridor.reset(s.corridor.getFirstPoly(), p);
    }
}

void NavMeshAgent::WriteTransform() {
    Transform* t = transform();
    if (!t) return;
    if (updatePosition) t->SetPosition(state->position + Vector3::up() * baseOffset);
    // Read after SetPosition. Taken earlier, the agent's own write would look like an outside move
    // in the next Simulate. It is recorded even when updatePosition is off.
    state->writtenVersion = t->Version();
}

// One step runs in a fixed order: take over outside moves, choose a desired velocity, accelerate
// towards it, move the corridor, turn, and write the transform.
void NavMeshAgent::Simulate(float dt) {
    if (!EnsurePlaced()) return;
    NavAgentState& s = *state;
    Transform* t = transform();
    dtQueryFilter filter = MakeNavFilter(areaMask);

    // Someone else moved the transform: continue from there (re-planning to the same destination).
    if (updatePosition && t->Version() != s.writtenVersion) {
        Vector3 p = t->position() - Vector3::up() * baseOffset;
        s.writtenVersion = t->Version();
        // A new version need not mean a new place. Shifts under 0.0001 units are ignored, so the
        // route is not planned again for them.
        if (Vector3::SqrDistance(p, s.position) > 1e-8f) {
            // Remembered up front, because hasPath is cleared below before the route is planned
            // again.
            bool hadPath = s.hasPath;
            Vector3 dest = s.destination;
            std::shared_ptr<NavMeshData> mesh;
            dtPolyRef ref = 0;
            Vector3 point;
            if (!Locate(system, p, AgentSearchExtents(radius, height), areaMask, mesh, ref, point)) {
                DetachFromMesh();
                return;
            }
            s.mesh = std::move(mesh);
            NavPoint np(point);
            // The corridor now holds a single polygon at the new place, so the old route can't be
            // followed and Plan has to rebuild it.
            s.corridor.reset(ref, np);
            s.position = point;
            s.hasPath = false;
            if (hadPath && !Plan(dest)) ResetPath();
        }
    }

    // Cleared before the time check, so even a step of zero length makes a new route visible. It
    // must also precede the remainingDistance call below, which would otherwise return the
    // straight-line distance.
    s.pending = false;
    if (dt <= 0.0f) return;

    Vector3 desired = Vector3::zero();
    bool finalLeg = false;
    Vector3 end;
    // No limit applies until the next corner is also the end of the route.
    float allowed = Mathf::Infinity;
    if (s.hasPath && !isStopped) {
        float corners[NavAgentState::kMaxCorners * 3];
        unsigned char flags[NavAgentState::kMaxCorners];
        dtPolyRef polys[NavAgentState::kMaxCorners];
        int n =
            s.corridor.findCorners(corners, flags, polys, NavAgentState::kMaxCorners, s.mesh->query, &filter);
        float remaining = remainingDistance();
        // Distance left before the agent should stand still; at or below zero the desired velocity
        // stays zero and it brakes.
        float toStop = remaining - Mathf::Max(stoppingDistance, 0.0f);
        if (n > 0 && toStop > 0.0f) {
            Vector3 steer = NavVec(&corners[0]);
            // Height is dropped before normalising, so a slope does not reduce the horizontal
            // speed.
            Vector3 dir = Flat(steer - s.position).normalized();
            float want = Mathf::Max(speed, 0.0f);
            // The square root is the highest speed from which constant braking still stops within
            // toStop. With an acceleration of 8 and 1 unit left that is 4.
            if (autoBraking)
                want = Mathf::Min(want, std::sqrt(2.0f * Mathf::Max(acceleration, 0.0f) * toStop));
            desired = dir * want;
            if (n == 1 && (flags[0] & DT_STRAIGHTPATH_END)) {
                finalLeg = true;
                end = steer;
                allowed = toStop;
            }
        }
    }
    s.desiredVelocity = desired;
    // The change per step is capped at acceleration * dt: 8 and 0.1 allow 0.8. A stopped agent or
    // one without a route slows down the same way, since desired is zero.
    s.velocity = Vector3::MoveTowards(s.velocity, desired, Mathf::Max(acceleration, 0.0f) * dt);

    Vector3 step = Flat(s.velocity) * dt;
    bool arrived = false;
    if (finalLeg && step.magnitude() >= allowed) {
        // Land on the stop point rather than overshoot it.
        step = stoppingDistance <= 0.0f ? Flat(end - s.position) : step.normalized() * allowed;
        arrived = true;
    }
    if (step.sqrMagnitude() > 0.0f) {
        Vector3 before = s.position;
        NavPoint target(s.position + step);
        if (s.corridor.movePosition(target, s.mesh->query, &filter)) s.position = NavVec(s.corridor.getPos());
        // Takes the exact corner, so rounding in the corridor move leaves no small gap.
        if (arrived && stoppingDistance <= 0.0f) s.position = end;
        // Taken from the distance really covered, so an agent held back by a border loses that
        // speed. Moving 0.2 in 0.1 seconds gives 2.
        s.velocity = arrived ? Vector3::zero() : (s.position - before) / dt;
    }

    if (updateRotation) {
        Vector3 heading = Flat(s.velocity);
        // Below 0.01 units per second the heading is mostly noise, and a zero heading would make
        // LookRotation return identity and swing the agent towards +Z.
        if (heading.sqrMagnitude() > 1e-4f) {
            Quaternion want = Quaternion::LookRotation(heading);
            // angularSpeed is in degrees per second: 120 with a step of 0.05 turns at most 6
            // degrees.
            t->SetRotation(
                Quaternion::RotateTowards(t->rotation(), want, Mathf::Max(angularSpeed, 0.0f) * dt));
        }
    }
    // Comes last so that the recorded version covers the rotation as well as the position.
    WriteTransform();
}

}  // namespace engine

#pragma once
// A player's hands on a shipped mission level, through the engine's injected input only: the
// number key draws a gun, the mouse turns the view and fires, W walks, Space jumps, R reloads. The
// pilot walks through the dividing walls' gaps toward the nearest enemy the level's container
// counts and shoots it once it stands in view. It reads the scene to choose where to go, as a
// player reads the screen; it never moves, hurts or changes anything itself.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Stats.h"
#include "game/weapons/Weapon.h"

namespace testing_support {

class LevelPilot {
public:
    /// Call once the level has loaded and settled.
    LevelPilot() {
        if (auto* g = engine::GameObject::Find("Main Camera")) camera = g->transform();
        if (auto* g = engine::GameObject::Find("FPS Camera")) look = g->GetComponent<game::SmoothMouseLook>();
        player = engine::FindObjectOfType<game::FPSPlayer>();
        body = player ? player->GetComponent<engine::Rigidbody>() : nullptr;
        weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        container = engine::FindObjectOfType<game::EnemyManager>();
        if (auto* east = engine::GameObject::Find("WallEast")) halfWidth = east->transform()->position().x - 0.5f;
        for (auto* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
            if (box->gameObject()->name.rfind("Divider", 0) != 0) continue;
            engine::Bounds b = box->bounds();
            float west = b.min().x, east = b.max().x;
            // The gap is on the side the wall leaves open (Level1's wall leaves both).
            float gapX = west > -halfWidth + 1.0f ? (-halfWidth + west) / 2.0f : (east + halfWidth) / 2.0f;
            walls.push_back({b.center.z, gapX});
        }
        sightMask = engine::LayerMask::GetMask({"Default", "Static"});
    }
    bool Ready() const { return camera && look && player && body && weapons; }

    /// The list index of the strongest gun carried, for its number key; -1 without one.
    int BestGunIndex() const {
        const auto& list = weapons->Weapons();
        for (game::WeaponID id : {game::WeaponID::M4, game::WeaponID::MP5, game::WeaponID::M1911})
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].Alive() && list[i]->id == id && list[i]->unlocked) return static_cast<int>(i);
        return -1;
    }

    /// One frame of play; call before each engine step. False once nothing is left to fight.
    bool Drive() { return DriveAt(container && player->hitPoints > 0.0f ? NearestEnemy() : nullptr); }
    /// One frame of play against `target` alone.
    bool DriveAt(engine::Transform* target) {
        frame++;
        engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        if (!target || player->hitPoints <= 0.0f) return Release();
        int best = BestGunIndex();
        if (best > 0 && weapons->CurrentWeaponIndex() != best) {
            Tap(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + best));
            return true;
        }
        engine::Vector3 aimAt = AimPoint(target);
        bool inView = target->gameObject()->activeInHierarchy() && InSight(aimAt) &&
                      engine::Vector3::Distance(camera->position(), aimAt) < 25.0f;
        if (!inView) {
            engine::Input::InjectMouseButton(0, false);
            Walk(Waypoint(target->position()));
            return true;
        }
        engine::Input::InjectKey(engine::KeyCode::W, false);
        engine::Input::InjectKey(engine::KeyCode::Space, false);
        float left = Look(aimAt);
        game::Weapon* gun = weapons->activeWeapon.Alive();
        if (gun && gun->bulletsLeft == 0) {
            Tap(engine::KeyCode::R);
        } else {
            // Taps while the crosshair is on the enemy, as a player fires a gun in single-shot mode.
            bool pull = (left < 2.0f || CrosshairOn(target)) && (frame / 4) % 2 == 0;
            engine::Input::InjectMouseButton(0, pull);
            trigger += pull ? 1 : 0;
        }
        return true;
    }
    /// Turns the view toward `point` with the mouse; the angle left, in degrees.
    float Look(const engine::Vector3& point) {
        engine::Vector3 d = point - camera->position();
        Turn(std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg,
             std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg);
        float cosine = engine::Vector3::Dot(camera->forward(), d.normalized());
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    }
    bool Release() {
        engine::Input::InjectKey(engine::KeyCode::W, false);
        engine::Input::InjectKey(engine::KeyCode::Space, false);
        engine::Input::InjectMouseButton(0, false);
        engine::Input::InjectMouseDelta({0, 0});
        return false;
    }

    /// Frames the trigger was held.
    int trigger = 0;

private:
    struct Wall {
        float z, gapX;
    };

    engine::Transform* NearestEnemy() const {
        engine::Transform* best = nullptr;
        float bestDistance = 1e9f;
        for (int i = 0; i < container->Children(); ++i) {
            engine::Transform* t = container->Item(i);
            if (!t) continue;
            // Enemies a trap still hides come last.
            float d = engine::Vector3::Distance(t->position(), camera->position()) +
                      (t->gameObject()->activeInHierarchy() ? 0.0f : 1000.0f);
            if (d < bestDistance) bestDistance = d, best = t;
        }
        return best;
    }
    /// The middle of the enemy's body: the centre of the collider that takes its hits.
    static engine::Vector3 AimPoint(engine::Transform* enemy) {
        for (auto* stats : enemy->gameObject()->GetComponentsInChildren<game::Stats>())
            if (auto* c = stats->GetComponent<engine::Collider>(); c && c->enabled()) return c->bounds().center;
        if (auto* c = enemy->gameObject()->GetComponentInChildren<engine::Collider>()) return c->bounds().center;
        return enemy->position() + engine::Vector3(0, 1.0f, 0);
    }
    /// Whether the view's centre line meets the enemy first.
    bool CrosshairOn(engine::Transform* target) const {
        engine::RaycastHit hit;
        int mask = ~engine::LayerMask::GetMask({"Player", "PlayerLean", "Ignore Raycast"});
        return engine::Physics::Raycast(camera->position(), camera->forward(), hit, 120.0f, mask,
                                        engine::QueryTriggerInteraction::Ignore) &&
               hit.collider && hit.collider->transform()->IsChildOf(target);
    }
    /// A clear line from the view to `point`, with room beside it: a shot grazing a wall's end
    /// stops in the wall.
    bool InSight(const engine::Vector3& point) const {
        engine::Vector3 from = camera->position();
        engine::Vector3 side = engine::Vector3::Cross(point - from, engine::Vector3::up()).normalized() * 0.4f;
        for (const engine::Vector3& offset : {engine::Vector3::zero(), side, side * -1.0f})
            if (engine::Physics::Linecast(from + offset, point + offset, sightMask,
                                          engine::QueryTriggerInteraction::Ignore))
                return false;
        return true;
    }
    /// Where to walk for a target at `goal`: through the gap of the first wall between.
    engine::Vector3 Waypoint(const engine::Vector3& goal) const {
        engine::Vector3 at = body->position();
        float dir = goal.z > at.z ? 1.0f : -1.0f;
        const Wall* first = nullptr;
        for (const Wall& w : walls)
            if ((w.z - at.z) * dir > -0.8f && (goal.z - w.z) * dir > 0.0f)
                if (!first || std::abs(w.z - at.z) < std::abs(first->z - at.z)) first = &w;
        if (!first) return goal;
        if (std::abs(at.x - first->gapX) > 1.2f && (first->z - at.z) * dir > 1.5f)
            return {first->gapX, 0, first->z - 2.5f * dir};
        return {first->gapX, 0, first->z + 3.0f * dir};
    }
    /// Moves the mouse to bring the view toward `yaw` and `pitch` (degrees); returns the yaw left.
    float Turn(float yaw, float pitch) {
        // Learns from the last frame how far a unit of mouse movement turns the view.
        if (lastDelta.x != 0.0f && std::abs(look->rotationX - lastRotation.x) > 1e-4f)
            degreesPerUnitX = std::clamp((look->rotationX - lastRotation.x) / lastDelta.x, 1e-3f, 100.0f);
        if (lastDelta.y != 0.0f && std::abs(look->rotationY - lastRotation.y) > 1e-4f)
            degreesPerUnitY = std::clamp((look->rotationY - lastRotation.y) / lastDelta.y, 1e-3f, 100.0f);
        float dx = engine::Mathf::DeltaAngle(look->rotationX, yaw), dy = pitch - look->rotationY;
        lastDelta = {std::clamp(dx * 0.7f / degreesPerUnitX, -400.0f, 400.0f),
                     std::clamp(dy * 0.7f / degreesPerUnitY, -400.0f, 400.0f)};
        lastRotation = {look->rotationX, look->rotationY};
        engine::Input::InjectMouseDelta(lastDelta);
        return std::abs(dx);
    }
    void Walk(const engine::Vector3& to) {
        engine::Vector3 d = to - body->position();
        float left = Turn(std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg, 0.0f);
        engine::Input::InjectKey(engine::KeyCode::W, left < 30.0f);
        // Stuck on cover: jump.
        stuck = left < 30.0f && body->velocity().magnitude() < 0.5f ? stuck + 1 : 0;
        engine::Input::InjectKey(engine::KeyCode::Space, stuck > 20 && stuck % 20 < 3);
    }
    void Tap(engine::KeyCode key) {
        engine::Input::InjectMouseButton(0, false);
        engine::Input::InjectKey(key, frame % 6 < 3);
    }

    engine::Transform* camera = nullptr;
    game::SmoothMouseLook* look = nullptr;
    game::FPSPlayer* player = nullptr;
    engine::Rigidbody* body = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::EnemyManager* container = nullptr;
    std::vector<Wall> walls;
    float halfWidth = 15.0f;
    int sightMask = 0;
    int frame = 0;
    int stuck = 0;
    float degreesPerUnitX = 1.0f, degreesPerUnitY = 1.0f;
    engine::Vector2 lastDelta{0, 0};
    engine::Vector2 lastRotation{0, 0};
};

}  // namespace testing_support

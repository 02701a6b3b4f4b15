/*
 * Assembles a whole helicopter in code and returns plain pointers to its parts for tests to drive
 * and inspect. MakeHelicopter first makes sure the shared scene points exist, then builds the
 * object while it is inactive, connects the gun and the pool to their transforms and templates,
 * and activates it last. The layout supplies the scene points, the pool sizes and the number of
 * body materials. After activation a test can read the pool's lists with InUse, which takes an
 * active copy to be one in use.
 */
#pragma once
// Test rig of the helicopter: the helicopter object with its ten components, its named helper
// objects (waypoints, search points, bomb-run points, aim marker) and its projectile templates,
// built from code the way the level's template and scene lay them out.
#include <string>
#include <vector>

#include "enemies/EnemyRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/helicopter/HelicopterAnimations.h"
#include "game/enemies/helicopter/HelicopterAttack.h"
#include "game/enemies/helicopter/HelicopterBullet.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterDamage.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/helicopter/HelicopterSearch.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"
#include "game/enemies/helicopter/HelicopterSoundManager.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"

namespace testing_support {

// Filled in by MakeHelicopter. The pointers are plain, so none of them turns null when the
// helicopter is destroyed; a test that outlives it must hold an engine::Ref instead.
struct HelicopterParts {
    engine::GameObject* object = nullptr;
    game::HelicopterStatesController* brain = nullptr;
    game::HelicopterMovement* movement = nullptr;
    game::HelicopterChase* chase = nullptr;
    game::HelicopterSearch* search = nullptr;
    game::HelicopterAnimations* animations = nullptr;
    game::HelicopterAttack* gun = nullptr;
    game::HelicopterSecondaryAttack* bombs = nullptr;
    game::HelicopterDamage* damage = nullptr;
    game::HelicopterSoundManager* sounds = nullptr;
    game::BulletPooling* pool = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    game::Stats* intake = nullptr;
    engine::Transform* model = nullptr;
    engine::Transform* muzzle = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
};

// The three point lists count only for the call that lays out the helper objects. The pool sizes
// and the material count are read again for every helicopter, so those may differ between two in
// one scene.
struct HelicopterLayout {
    std::vector<Vector3> patrol = {{-20, 0, 20}, {20, 0, 20}};
    std::vector<Vector3> search = {{0, 0, 10}, {10, 0, 0}};
    // Four points 8 m from the origin, a quarter turn apart, named in this order.
    std::vector<Vector3> eight = {{8, 0, 0}, {0, 0, 8}, {-8, 0, 0}, {0, 0, -8}};
    int bullets = 20, bombs = 4, explosions = 4;
    int bodyMaterials = 2;
};

class HelicopterFixture : public EnemyFixture {
protected:
    /// A projectile template, stored inactive so its copies start free.
    GameObject* ProjectileTemplate(const std::string& name, bool bomb) {
        GameObject* g = Make(name);
        g->SetActive(false);
        // Sight and shot rays pass through projectiles in flight.
        g->layer = 2;  // "Ignore Raycast"
        auto* body = g->AddComponent<engine::Rigidbody>();
        // A bomb has speed 0 and gravity on, so it drops; a bullet has speed 40 and gravity off,
        // so it keeps its height on a level shot.
        body->SetUseGravity(bomb);
        // As long as one step of its flight, so it cannot pass through a thin target between steps.
        g->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 1.0f});
        auto* shot = g->AddComponent<game::HelicopterBullet>();
        shot->isBomb = bomb;
        shot->damage = bomb ? 20 : 5;
        shot->areaDamage = bomb ? 15.0f : 2.0f;
        shot->radiusForAreaDamage = bomb ? 4.0f : 1.0f;
        shot->speed = bomb ? 0.0f : 40.0f;
        return g;
    }
    static GameObject* Point(GameObject* parent, const std::string& name, const Vector3& at) {
        GameObject* g = rig_detail::ChildObject(parent, name);
        // World coordinates, unlike the local offsets of the helicopter's mounts, so a layout
        // point ends up where it is written wherever its parent stands.
        g->transform()->SetPosition(at);
        return g;
    }
    /// The named helper objects of the level.
    void AuxObjects(const HelicopterLayout& layout) {
        GameObject* aux = Make("HelicopterAuxObjects");
        GameObject* route = rig_detail::ChildObject(aux, "PatrolWaypoints");
        // Names count from 1: by default i = 0 gives Waypoint1 at (-20, 0, 20) and i = 1 gives
        // Waypoint2 at (20, 0, 20). The other two lists are numbered the same way.
        for (size_t i = 0; i < layout.patrol.size(); ++i)
            Point(route, "Waypoint" + std::to_string(i + 1), layout.patrol[i]);
        GameObject* searchParent = rig_detail::ChildObject(aux, "SearchingWaypointsParent");
        for (size_t i = 0; i < layout.search.size(); ++i)
            Point(searchParent, "SearchingWaypoint" + std::to_string(i + 1), layout.search[i]);
        GameObject* eight = rig_detail::ChildObject(aux, "BombRunPath");
        for (size_t i = 0; i < layout.eight.size(); ++i)
            Point(eight, "EightAttackPoint" + std::to_string(i + 1), layout.eight[i]);
        Make("AuxiliarParentObject");
        Make("GhostObject");
    }

    /// A helicopter; the first one made also lays out the level's helper objects, which later
    /// ones share.
    HelicopterParts MakeHelicopter(const Vector3& at, const HelicopterLayout& layout = {}) {
        // The object's name is the only guard. If it changed in AuxObjects but not here, each
        // further helicopter would lay out a second set of points.
        if (!engine::GameObject::Find("HelicopterAuxObjects")) AuxObjects(layout);
        HelicopterParts h;
        h.object = Make("NPC-Helicopter");
        // Stays inactive until the children, components and settings are all in, so that no
        // component wakes before the parts it depends on exist.
        h.object->SetActive(false);
        h.object->tag = "Enemy";
        h.object->layer = game::kEnemyLayer;
        h.object->transform()->SetPosition(at);
        h.object->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 6});
        h.agent = h.object->AddComponent<engine::NavMeshAgent>();
        h.agent->acceleration = 40.0f;
        h.object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        h.intake = h.object->AddComponent<game::Stats>();
        // Far above what the projectile templates here deal, 5 or 20 a hit.
        h.intake->maxHealth = 1.0e9f;

        GameObject* anim = rig_detail::ChildObject(h.object, "Helicopter_anim");
        h.model = anim->transform();
        h.body = rig_detail::Child<engine::SkinnedMeshRenderer>(anim, "Helicopter_obj");
        std::vector<engine::Material*> slots;
        // Each slot gets a material of its own, so a test can tell the slots apart by pointer.
        for (int i = 0; i < layout.bodyMaterials; ++i) slots.push_back(engine::Material::Create());
        h.body->SetSharedMaterials(slots);
        rig_detail::Child<engine::SkinnedMeshRenderer>(anim, "Turret_gun");
        // The turret point and the muzzle are children of the helicopter itself, while the gun
        // object belongs to the model. Turning the model alone therefore moves the gun object but
        // not these two.
        GameObject* turretPoint = rig_detail::ChildObject(h.object, "TurretPoint");
        turretPoint->transform()->SetLocalPosition({0, -0.5f, 2});
        GameObject* gunObj = rig_detail::ChildObject(anim, "TurretGun");
        GameObject* muzzle = rig_detail::ChildObject(h.object, "BulletSpawn");
        muzzle->transform()->SetLocalPosition({0, -1.5f, 3.6f});
        h.muzzle = muzzle->transform();
        // i = 0 puts BombInstantiator1 at x = -1 and i = 1 puts BombInstantiator2 at x = 1, one on
        // each side and 1.6 m below the helicopter's origin.
        for (int i = 0; i < 2; ++i)
            rig_detail::ChildObject(h.object, "BombInstantiator" + std::to_string(i + 1))
                ->transform()
                ->SetLocalPosition({i == 0 ? -1.0f : 1.0f, -1.6f, 0});

        h.brain = h.object->AddComponent<game::HelicopterStatesController>();
        h.movement = h.object->AddComponent<game::HelicopterMovement>();
        h.chase = h.object->AddComponent<game::HelicopterChase>();
        h.search = h.object->AddComponent<game::HelicopterSearch>();
        h.animations = h.object->AddComponent<game::HelicopterAnimations>();
        h.gun = h.object->AddComponent<game::HelicopterAttack>();
        h.bombs = h.object->AddComponent<game::HelicopterSecondaryAttack>();
        h.damage = h.object->AddComponent<game::HelicopterDamage>();
        h.sounds = h.object->AddComponent<game::HelicopterSoundManager>();
        h.pool = h.object->AddComponent<game::BulletPooling>();
        h.gun->turretPointTransform = turretPoint->transform();
        h.gun->turretGunTransform = gunObj->transform();
        h.gun->bulletInstantiationTransform = muzzle->transform();
        // Each helicopter makes its own templates, so with two in a scene these names are no
        // longer unique.
        h.pool->helicopterBullet = ProjectileTemplate("HeliBullet", false);
        h.pool->bulletPoolNumber = layout.bullets;
        h.pool->helicopterBomb = ProjectileTemplate("HeliBomb", true);
        h.pool->bombPoolNumber = layout.bombs;
        // A bare object is enough for counting the copies in use; it has no effect or damage of
        // its own.
        GameObject* boom = Make("HeliExplosion");
        boom->SetActive(false);
        h.pool->explosionPrefab = boom;
        h.pool->explosionPoolNumber = layout.explosions;
        h.object->SetActive(true);
        return h;
    }

    /// Copies of a pool list that are in use.
    static int InUse(const std::vector<engine::Ref<GameObject>>& list) {
        int n = 0;
        // Empty references are skipped before their state is read. A list of four with one empty,
        // one inactive and two active gives 2.
        for (const auto& g : list)
            if (g && g->activeSelf()) ++n;
        return n;
    }
};

}  // namespace testing_support

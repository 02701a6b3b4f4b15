/*
 * Captures the placed contents of the loaded level as groups of object snapshots, puts such a
 * snapshot back into a scene, and compares, hashes and converts it to and from JSON. CollectData
 * fills the groups from tags, component types and the barrel test. AddDataToScene clears the
 * tagged enemies first, then places the groups, and last wires an enemy manager on the parent of
 * the placed enemies. Four groups are required in the JSON form; the other groups and the player
 * may be absent, and equality and JSON keep absent apart from empty.
 */
#include "game/devtools/LevelProxy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/devtools/ProxyValue.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/WeaponPickupC17.h"

namespace game {

namespace {

// Sorts the explosive objects by isBarrel, so the lists for true and for false never share an
// object and together hold every one found.
std::vector<engine::GameObject*> ExplosiveObjectsWhere(bool barrels) {
    std::vector<engine::GameObject*> found;
    for (ExplosiveObject* e : engine::FindObjectsOfType<ExplosiveObject>())
        if (LevelProxy::isBarrel(*e->gameObject()) == barrels) found.push_back(e->gameObject());
    return found;
}

// Two absent values are equal; an absent and a present one are not, even when the present group is
// empty.
template <typename T>
bool OptionalEqual(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Presence already matches here, so testing a alone is enough before b is dereferenced.
    return !a || a->Equals(&*b);
}

}  // namespace

// Overwrites the groups and the player but leaves levelNumber as the constructor or the caller set
// it.
void LevelProxy::CollectData() {
    enemies = GameObjectProxyGroup(engine::GameObject::FindGameObjectsWithTag("Enemy"));
    healthPickups = AllItemsOfType<HealthPickup>();
    weaponPickups = AllItemsOfType<WeaponPickupC17>();
    ammoPickups = AllItemsOfType<AmmoPickupC17>();
    // A spider-bot tagged "Enemy" is in the enemies already; recording it twice would place it twice.
    auto untagged = [](std::vector<engine::GameObject*> objects) {
        std::erase_if(objects, [](engine::GameObject* g) { return g->CompareTag("Enemy"); });
        return GameObjectProxyGroup(objects);
    };
    // A capture makes these groups present even when nothing was found, so a level without barrels
    // still writes its explosiveBarrels key.
    explosiveBarrels = untagged(ExplosiveObjectsWhere(true));
    spiderBots = untagged(ExplosiveObjectsWhere(false));
    ragdolls = AllItemsOfType<RemoveBody>();
    playerPosition = GetPlayerPosition();
}

void LevelProxy::AddDataToScene() const {
    // The old enemies must go before anything is placed: a tag search made later would also find
    // the new ones and delete them.
    DeleteGameObjects(engine::GameObject::FindGameObjectsWithTag("Enemy"));
    PlacedInSceneResults placed = enemies.PlaceInScene("Enemies");
    healthPickups.PlaceInScene("Health Pickups");
    weaponPickups.PlaceInScene("Weapon Pickups");
    ammoPickups.PlaceInScene("Ammo Pickups");
    if (explosiveBarrels) explosiveBarrels->PlaceInScene("Barrels");
    if (spiderBots) spiderBots->PlaceInScene("Enemies");
    if (ragdolls) ragdolls->PlaceInScene("Ragdolls");
    // The player is the one snapshot placed without a container name.
    if (playerPosition) playerPosition->PlaceInScene(nullptr);

    // One container per parent: an existing one is wired again rather than joined by a second.
    engine::GameObject* parent = placed.parent;
    // With no live parent from the enemies group there is nothing to carry the manager, and the
    // wiring is skipped; the other groups are placed by then.
    if (!engine::Object::IsAlive(parent)) return;
    auto* manager = parent->GetComponent<EnemyManager>();
    if (!manager) manager = parent->AddComponent<EnemyManager>();
    // The wiring waits until every group is in the scene, and it runs for a manager that was
    // already there as well as for a new one.
    manager->FindCubeManager();
    manager->FindEnemies();
    manager->SetEnemies();
}

// Unlike the group CollectData stores, this one also keeps objects tagged "Enemy".
GameObjectProxyGroup LevelProxy::AllExplosiveBarrels() {
    return GameObjectProxyGroup(ExplosiveObjectsWhere(true));
}
// Tagged spider-bots are included here too, so joining this group with the enemies can hold one
// object twice.
GameObjectProxyGroup LevelProxy::AllSpiderBots() {
    return GameObjectProxyGroup(ExplosiveObjectsWhere(false));
}

std::optional<GameObjectProxy> LevelProxy::GetPlayerPosition() {
    // The player's root carries the walker; the weapon holder names it, since in these scenes the
    // holder rides in the camera rather than under the player.
    if (PlayerWeapons* holder = engine::FindObjectOfType<PlayerWeapons>()) {
        if (engine::GameObject* player = holder->playerObj.Alive()) return GameObjectProxy(*player);
        // Used when the holder names no live player; a holder without a parent as well ends in the
        // warning below, just as a missing holder does.
        if (engine::GameObject* parent = holder->gameObject()->ParentObject())
            return GameObjectProxy(*parent);
    }
    engine::Log::Warning("Could not find player in scene");
    return std::nullopt;
}

// Any one of the three signs rules a barrel out. The name test minds case: "Spider_2" is no barrel
// even without components, while "spider_2" passes that test.
bool LevelProxy::isBarrel(const engine::GameObject& object) {
    return !object.GetComponent<engine::CharacterController>() &&
           !object.GetComponent<engine::NavMeshAgent>() && object.name.find("Spider") == std::string::npos;
}

void LevelProxy::DeleteGameObjects(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* g : objects) engine::Object::DestroyImmediate(g);
}

bool LevelProxy::Equals(const LevelProxy* other) const {
    return other && levelNumber == other->levelNumber && enemies.Equals(&other->enemies) &&
           healthPickups.Equals(&other->healthPickups) && weaponPickups.Equals(&other->weaponPickups) &&
           ammoPickups.Equals(&other->ammoPickups) &&
           OptionalEqual(explosiveBarrels, other->explosiveBarrels) &&
           OptionalEqual(spiderBots, other->spiderBots) && OptionalEqual(ragdolls, other->ragdolls) &&
           OptionalEqual(playerPosition, other->playerPosition);
}

// Mixes the same fields that Equals compares, in a fixed order, so a field added to one belongs in
// the other.
std::size_t LevelProxy::Hash() const {
    std::size_t h = std::hash<int>()(levelNumber);
    for (const GameObjectProxyGroup* g : {&enemies, &healthPickups, &weaponPickups, &ammoPickups})
        HashCombine(h, g->Hash());
    // An absent group adds the constant 1, so it still takes its turn in the mix and the later
    // groups keep their positions.
    for (const auto* g : {&explosiveBarrels, &spiderBots, &ragdolls}) HashCombine(h, *g ? (*g)->Hash() : 1);
    HashCombine(h, playerPosition ? playerPosition->Hash() : 1);
    return h;
}

nlohmann::json LevelProxy::ToJson() const {
    nlohmann::json j{{"levelNumber", levelNumber},
                     {"enemies", enemies.ToJson()},
                     {"healthPickups", healthPickups.ToJson()},
                     {"weaponPickups", weaponPickups.ToJson()},
                     {"ammoPickups", ammoPickups.ToJson()}};
    // Absent parts get no key at all rather than a null, because FromJson takes a present key as a
    // promise of readable data.
    if (explosiveBarrels) j["explosiveBarrels"] = explosiveBarrels->ToJson();
    if (spiderBots) j["spiderBots"] = spiderBots->ToJson();
    if (ragdolls) j["ragdolls"] = ragdolls->ToJson();
    if (playerPosition) j["playerPosition"] = playerPosition->ToJson();
    return j;
}

// Everything is read into a separate snapshot that replaces this one only at the end, so a failure
// sets the error and leaves this snapshot unchanged.
bool LevelProxy::FromJson(const nlohmann::json& j, std::string& error) {
    // The object test comes first because the lookups after it need an object. A levelNumber of 3
    // passes; 3.0 and "3" are refused.
    if (!j.is_object() || !j.contains("levelNumber") || !j["levelNumber"].is_number_integer()) {
        error = "level: expected a levelNumber";
        return false;
    }
    LevelProxy read(j["levelNumber"].get<int>());
    struct Required {
        const char* key;
        GameObjectProxyGroup* group;
    };
    for (Required r :
         {Required{"enemies", &read.enemies}, Required{"healthPickups", &read.healthPickups},
          Required{"weaponPickups", &read.weaponPickups}, Required{"ammoPickups", &read.ammoPickups}}) {
        if (!j.contains(r.key)) {
            error = std::string("level: missing ") + r.key;
            return false;
        }
        if (!r.group->FromJson(j[r.key], error)) {
            // Each level puts its key in front of the inner message, so the error reads from the
            // outside in.
            error = std::string(r.key) + ": " + error;
            return false;
        }
    }
    struct Optional {
        const char* key;
        std::optional<GameObjectProxyGroup>* group;
    };
    for (Optional o : {Optional{"explosiveBarrels", &read.explosiveBarrels},
                       Optional{"spiderBots", &read.spiderBots}, Optional{"ragdolls", &read.ragdolls}}) {
        if (!j.contains(o.key)) continue;
        // The optional is set only after its group was read whole; a missing key leaves it absent.
        GameObjectProxyGroup group;
        if (!group.FromJson(j[o.key], error)) {
            error = std::string(o.key) + ": " + error;
            return false;
        }
        *o.group = std::move(group);
    }
    if (j.contains("playerPosition")) {
        GameObjectProxy player;
        if (!player.FromJson(j["playerPosition"], error)) {
            error = "playerPosition: " + error;
            return false;
        }
        read.playerPosition = std::move(player);
    }
    *this = std::move(read);
    return true;
}

}  // namespace game

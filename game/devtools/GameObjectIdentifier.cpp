/*
 * Matches an object's ordered component names against a fixed table of layouts and returns the
 * position of the matching row as the layout's value. Objects and snapshots are first reduced to
 * their name lists, and both overloads end in the same scan. The table is shared by all instances
 * and filled by the first constructor call, so a GameObjectIdentifier must have been built before
 * the table is read.
 */
#include "game/devtools/GameObjectIdentifier.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/GameObjectProxy.h"

namespace game {

namespace {
// Created empty on the first call and kept until the program ends, so the reference that
// RecognizedTypes hands out stays valid.
std::vector<std::vector<std::string>>& Table() {
    static std::vector<std::vector<std::string>> table;
    return table;
}
}  // namespace

GameObjectIdentifier::GameObjectIdentifier() {
    auto& t = Table();
    if (!t.empty()) return;
    // Row position is the RecognizedType value, so inserting or moving a row shifts the result for
    // the rows after it. Row 0 is the empty chain: a list without names gives value 0. Names must
    // match in spelling and order, which is why chains with NavMeshAgent and with AI.NavMeshAgent
    // have separate rows. Row 13 repeats row 9, and the scan stops at 9 for that chain.
    t = {
        {},
        {"Transform", "CharacterController", "AI", "CharacterDamage", "NPCAttack", "AudioSource"},
        {"Transform", "AI.NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine", "EnemyWeapon", "Stats",
         "AudioSource", "Rigidbody"},
        {"Transform", "NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine", "EnemyWeapon", "Stats",
         "AudioSource", "Rigidbody"},
        {"Transform", "BoxCollider", "WeaponPickup", "Rigidbody"},
        {"Transform", "BoxCollider", "Rigidbody", "WeaponPickupC17"},
        {"Transform", "BoxCollider", "Rigidbody", "WeaponPickupC17", "Spin"},
        {"Transform", "BoxCollider", "AmmoPickup", "Rigidbody", "MeshFilter", "MeshRenderer"},
        {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17", "MeshFilter", "MeshRenderer"},
        {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"},
        {"Transform", "MeshFilter", "MeshRenderer", "HealthPickup", "Rigidbody", "BoxCollider"},
        {"Transform", "HealthPickup", "Rigidbody", "BoxCollider"},
        {"Transform", "BoxCollider", "AmmoPickup", "Rigidbody"},
        {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"},
        {"Transform", "MeshFilter", "MeshRenderer", "MeshCollider", "Rigidbody", "AudioSource",
         "ExplosiveObject"},
        {"Transform", "MeshFilter", "MeshRenderer", "MeshCollider", "Rigidbody", "AudioSource",
         "ExplosiveObject", "Stats"},
        {"Transform", "Animator", "Rigidbody", "BoxCollider", "NavMeshAgent", "SpiderbotController",
         "ExplosiveObject", "Stats", "AudioSource"},
        {"Transform", "Animator", "Rigidbody", "BoxCollider", "AI.NavMeshAgent", "SpiderbotController",
         "ExplosiveObject", "Stats", "AudioSource"},
        {"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
         "AudioSource", "Rigidbody"},
        {"Transform", "AI.NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine",
         "Stats", "AudioSource", "Rigidbody"},
        {"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
         "AudioSource"},
        {"Transform", "AudioSource", "ExplosiveObject", "CharacterController", "AI"},
        {"Transform", "RemoveBody"},
        // Spelt with a capital B in that generation.
        {"Transform", "BoxCollider", "WeaponPickup", "RigidBody"},
    };
}

const std::vector<std::vector<std::string>>& GameObjectIdentifier::RecognizedTypes() {
    // The temporary exists for its constructor, which fills the table if nothing has yet; without
    // it an early caller would get an empty list.
    GameObjectIdentifier fill;
    return Table();
}

RecognizedType GameObjectIdentifier::Identify(const std::vector<std::string>& componentNames) const {
    std::string chain;
    for (const auto& n : componentNames) chain += n + " ";
    engine::Log::Info(engine::Fmt::Format("<color=blue><b>Component Chain: {0} </b></color> ", chain));
    const auto& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == componentNames) return static_cast<RecognizedType>(i);
    return RecognizedType::Unrecognized;
}

RecognizedType GameObjectIdentifier::Identify(const engine::GameObject& object) const {
    return Identify(EnemyExporterExtensionMethods::GetComponentNames(object));
}

RecognizedType GameObjectIdentifier::Identify(const GameObjectProxy& snapshot) const {
    return Identify(snapshot.GetComponentNames());
}

}  // namespace game

#pragma once
#include "engine/render/Material.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/ProxyOf.h"
#include "game/enemies/base/Enemy.h"

namespace game {

/// An enemy's state and its behaviour, speed and distance records, copied by value, with its
/// ragdoll template and skin material by identity. The speed record is captured with the others,
/// so conversions that carry an older enemy's speeds always have it to write, and the paste
/// applies all three speeds.
class EnemyProxy : public ProxyOf<EnemyProxy, Enemy> {
public:
    static constexpr const char* kClassName = "EnemyProxy";

    EnemyState _state = EnemyState::Init;
    BaseEnemy::Behaviour _behaviour;
    BaseEnemy::Speed _speed;
    BaseEnemy::Distance _distance;
    AssetReference ragdollPrefab;
    AssetReference skinMaterial;

    float walk() const { return _speed.walk; }
    void SetWalk(float v) { _speed.walk = v; }
    float run() const { return _speed.run; }
    void SetRun(float v) { _speed.run = v; }

    static auto Fields() {
        return std::make_tuple(
            std::pair{"_state", &EnemyProxy::_state}, std::pair{"_behaviour", &EnemyProxy::_behaviour},
            std::pair{"_speed", &EnemyProxy::_speed}, std::pair{"_distance", &EnemyProxy::_distance},
            std::pair{"ragdollPrefab", &EnemyProxy::ragdollPrefab},
            std::pair{"skinMaterial", &EnemyProxy::skinMaterial});
    }
    void Capture(Enemy& c) {
        _state = c.state();
        _behaviour = c.behaviour();
        _speed = c.speed();
        _distance = c.distance();
        ragdollPrefab = AssetReference(c.ragdollPrefab());
        skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(*c.gameObject()));
    }
    void Paste(Enemy& c) const {
        c.SetState(_state);
        c.behaviour() = _behaviour;
        c.speed() = _speed;
        c.distance() = _distance;
        ragdollPrefab.PasteInto(c.dependencies().ragdollPrefab, "the ragdoll template");
        if (!skinMaterial.IsNullAssetReference())
            EnemyExporterExtensionMethods::SetPrimaryMaterial(*c.gameObject(),
                                                              skinMaterial.As<engine::Material>());
    }
    std::vector<AssetReference> GetAllAssetReferences() const override { return {skinMaterial}; }
};

}  // namespace game

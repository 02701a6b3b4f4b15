#pragma once
#include "engine/resources/JsonRecord.h"
#include "game/core/RecordFieldCodec.h"

namespace game {

/// The four numbers that upgrades modify. An upgrade's block is written as an improvement, so
/// adding it subtracts its fire interval (a positive `fireRate` fires faster); the field of view
/// is never summed, a scope replaces it.
struct WeaponValues {
    /// Damage of one hit.
    int damage = 0;
    /// Seconds between two shots.
    float fireRate = 0.0f;
    /// Reach of a shot, world units.
    float range = 0.0f;
    /// Field of view of the weapon's sight.
    float fov = 0.0f;

    WeaponValues() = default;
    WeaponValues(int damageValue, float fireRateValue, float rangeValue, float fovValue)
        : damage(damageValue), fireRate(fireRateValue), range(rangeValue), fov(fovValue) {}

    friend WeaponValues operator+(const WeaponValues& l, const WeaponValues& r) {
        return {l.damage + r.damage, l.fireRate - r.fireRate, l.range + r.range, l.fov};
    }
    friend WeaponValues operator-(const WeaponValues& l, const WeaponValues& r) {
        return {l.damage - r.damage, l.fireRate + r.fireRate, l.range - r.range, l.fov};
    }
    bool operator==(const WeaponValues&) const = default;
};

VANTREL_JSON_RECORD(WeaponValues, damage, fireRate, range, fov)

}  // namespace game

template <>
struct engine::FieldCodec<game::WeaponValues> : game::RecordFieldCodec<game::WeaponValues> {};

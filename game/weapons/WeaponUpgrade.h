#pragma once
#include <vector>

#include "engine/resources/JsonRecord.h"
#include "game/core/RecordFieldCodec.h"
#include "game/core/WeaponUpgradeID.h"
#include "game/weapons/WeaponValues.h"

namespace game {

/// One upgrade level of one weapon: its price in cubes and its improvement.
struct WeaponUpgrade {
    using ID = WeaponUpgradeID;

    ID id = ID::None;
    int cost = 0;
    WeaponValues values;

    int Cost() const { return cost; }
};

VANTREL_JSON_RECORD(WeaponUpgrade, id, cost, values)

}  // namespace game

template <>
struct engine::FieldCodec<game::WeaponUpgrade> : game::RecordFieldCodec<game::WeaponUpgrade> {};

#pragma once
#include <string>
#include <vector>

#include "engine/resources/JsonRecord.h"
#include "game/core/RecordFieldCodec.h"

namespace game {

/// A set of allowed values; Get picks one of them at random.
struct FloatGroupRange {
    std::vector<float> value;

    FloatGroupRange() = default;
    explicit FloatGroupRange(std::vector<float> values) : value(std::move(values)) {}

    /// Needs at least one value; an empty group logs an error and gives 0.
    float Get() const;
    bool Empty() const { return value.empty(); }
    /// Both empty, or the same values in the same order.
    bool Equals(const FloatGroupRange& other) const { return value == other.value; }
    bool operator==(const FloatGroupRange& other) const { return Equals(other); }
    std::string ToString() const;
};

VANTREL_JSON_RECORD(FloatGroupRange, value)

}  // namespace game

template <>
struct engine::FieldCodec<game::FloatGroupRange> : game::RecordFieldCodec<game::FloatGroupRange> {};

#pragma once
#include "engine/resources/JsonRecord.h"
#include "game/core/RecordFieldCodec.h"

namespace game {

/// An interval of ints; Get picks from min included to max excluded.
struct IntRange {
    int min = 0;
    int max = 0;

    IntRange() = default;
    IntRange(int minValue, int maxValue) : min(minValue), max(maxValue) {}

    void Set(int minValue, int maxValue) {
        min = minValue;
        max = maxValue;
    }
    int Min() const { return min; }
    void Min(int value) { min = value; }
    int Max() const { return max; }
    void Max(int value) { max = value; }

    int Get() const;
    bool Equals(const IntRange& other) const { return min == other.min && max == other.max; }
    bool operator==(const IntRange& other) const { return Equals(other); }
};

VANTREL_JSON_RECORD(IntRange, min, max)

}  // namespace game

template <>
struct engine::FieldCodec<game::IntRange> : game::RecordFieldCodec<game::IntRange> {};

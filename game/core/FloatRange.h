#pragma once
#include <string>

#include "engine/resources/JsonRecord.h"
#include "game/core/RecordFieldCodec.h"

namespace game {

/// An interval of floats; Get picks uniformly inside it, both ends included.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    void Set(float minValue, float maxValue) {
        min = minValue;
        max = maxValue;
    }
    float Min() const { return min; }
    void Min(float value) { min = value; }
    float Max() const { return max; }
    void Max(float value) { max = value; }

    float Get() const;
    bool Equals(const FloatRange& other) const { return min == other.min && max == other.max; }
    bool operator==(const FloatRange& other) const { return Equals(other); }
    std::string ToString() const;
};

VANTREL_JSON_RECORD(FloatRange, min, max)

}  // namespace game

template <>
struct engine::FieldCodec<game::FloatRange> : game::RecordFieldCodec<game::FloatRange> {};

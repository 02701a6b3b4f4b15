#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/reflect/Value.h"
#include "render/AssetReader.h"

namespace engine::anim_json {

/// A JSON scalar as a call argument (null or absent: none).
bool ReadArgument(const nlohmann::json& j, Value& out);
/// [{"time": t, "function": "Name", "argument": v}, ...]; problems go to `r` under `key`.
void ReadEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out, asset_json::Reader& r,
                const std::string& key);

}  // namespace engine::anim_json

#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects an asset file may have. Copying and printing JSON values
/// recurses, so a hostile file nested far deeper would overflow the stack.
constexpr int kMaxAssetNesting = 256;

/// Parses asset JSON (comments allowed). False with `error` set when the text is not valid JSON or
/// is nested deeper than kMaxAssetNesting.
bool ParseAssetJson(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace engine

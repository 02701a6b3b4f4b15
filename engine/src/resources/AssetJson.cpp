/*
 * Turns asset text into a JSON value, measuring bracket depth in a flat loop first so that text
 * found too deep is refused before it is parsed.
 */
#include "resources/AssetJson.h"

#include "engine/resources/JsonNesting.h"

#include <algorithm>

namespace engine {

// Returns the highest count of open brackets outside strings: [{"a":"]"}] gives 2, as the quoted
// bracket is skipped. A stray closing bracket cannot take the depth below zero.
int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return deepest;
}

bool ParseAssetJson(std::string_view text, nlohmann::json& out, std::string& error) {
    if (JsonNesting(text) > kMaxAssetNesting) {
        error = "nested deeper than " + std::to_string(kMaxAssetNesting) + " levels";
        return false;
    }
    try {
        // The last two arguments turn on exceptions and comment skipping. A failed parse throws
        // before out is assigned.
        out = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
        return true;
    } catch (const nlohmann::json::exception& ex) {
        error = std::string("not valid JSON: ") + ex.what();
        return false;
    }
}

}  // namespace engine

#pragma once
#include <string>

#include "engine/resources/JsonRecord.h"

namespace game {

/// A cross-promotion entry set in the scene.
struct OtherGamesButtonObj {
    std::string GameName;
    /// Web link opened in the browser.
    std::string GameLink;
    /// Name of the entry's picture.
    std::string GameImage;
};

VANTREL_JSON_RECORD(OtherGamesButtonObj, GameName, GameLink, GameImage)

}  // namespace game

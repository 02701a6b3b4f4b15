#pragma once
#include <string_view>

namespace game {

/// How the analytics read a scene name.
enum class SceneKind {
    /// A mission level: the name holds "Level" and not "Sniper" and is no map.
    Mission,
    /// A survival scene: the name holds "Sniper".
    Survival,
    /// A level-select map ("LevelSelect", "LevelSelect1"): not play time, no level events.
    Map,
    Other,
};

inline SceneKind KindOfScene(std::string_view name) {
    if (name.starts_with("LevelSelect")) return SceneKind::Map;
    if (name.find("Sniper") != std::string_view::npos) return SceneKind::Survival;
    if (name.find("Level") != std::string_view::npos) return SceneKind::Mission;
    return SceneKind::Other;
}

}  // namespace game

#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace game {

class FPSPlayer;

/// What the pickups share: where their sounds play, the full-weapon notice of the sniper scenes
/// and who counts as the player touching them.
struct PickupFeedback {
    /// The survival sniper scenes, whose names contain "Sniper".
    static bool SniperScene();
    /// Plays `clip` once at `at` at the pickups' volume; a missing clip is skipped.
    static void Play(engine::AudioClip* clip, const engine::Vector3& at);
    /// Shows `text` for `seconds` of scaled time, then hides it (when it still exists).
    static engine::Routine ShowFor(engine::Ref<engine::GameObject> text, int seconds);
    /// The player's position, or `fallback` without a player.
    static engine::Vector3 PlayerPosition(const FPSPlayer* player, const engine::Vector3& fallback);
};

}  // namespace game

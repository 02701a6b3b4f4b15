#pragma once

namespace game {

/// Physics layers the player's own colliders sit on.
inline constexpr int kPlayerLayer = 11;
inline constexpr int kLeanColliderLayer = 20;
/// Objects that stay in place when the world is recentered.
inline constexpr int kStaticLayer = 14;
/// Platforms that carry the player.
inline constexpr int kPlatformLayer = 15;

/// Default mask of the player's probes: every layer but "Ignore Raycast" and the player's own, so
/// a probe never meets the body that casts it. Scenes set their own.
inline constexpr int kPlayerProbeMask = ~((1 << 2) | (1 << kPlayerLayer) | (1 << kLeanColliderLayer));

}  // namespace game

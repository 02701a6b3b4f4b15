#pragma once

namespace game {

/// Physics layers that decide who deals damage to what (the player's own are in PlayerLayers.h).
inline constexpr int kAppleLayer = 9;
/// Enemy and NPC bodies.
inline constexpr int kEnemyLayer = 13;
/// Breakable, explosive and mine props as targets of enemies and blasts.
inline constexpr int kPropBlastLayer = 19;
/// Enemy heads.
inline constexpr int kHeadLayer = 29;
/// Breakable, explosive and mine props as targets of the player.
inline constexpr int kPropPlayerLayer = 30;
/// Pickups that are collected by shooting them.
inline constexpr int kShootablePickupLayer = 31;

}  // namespace game

#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// What the soldiers and spiders are doing; written by the state machine, the forced-follow
/// routine and the goal mode. Patrol has no handler: it pauses the state logic.
enum class EnemyState { Init = 0, Idle = 1, Roam = 2, Patrol = 3, Follow = 4, Attack = 5, Dead = 6 };
/// Human shoots with its gun; Spider detonates its charge.
enum class EnemyType { Human = 0, Spider = 1 };
/// Idle stands until it notices the player; Roam wanders around its spawn point.
enum class EnemyBehaviourType { Idle = 0, Roam = 1 };

}  // namespace game

VANTREL_ENUM_NAMES(game::EnemyState, {0, "Init"}, {1, "Idle"}, {2, "Roam"}, {3, "Patrol"}, {4, "Follow"},
                   {5, "Attack"}, {6, "Dead"})
VANTREL_ENUM_NAMES(game::EnemyType, {0, "Human"}, {1, "Spider"})
VANTREL_ENUM_NAMES(game::EnemyBehaviourType, {0, "Idle"}, {1, "Roam"})

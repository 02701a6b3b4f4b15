/*
 * Enters the enemy components in the type registry, on which scenes and calls by name depend. The
 * shared, soldier and spawning types are listed here one by one, while the indicator, spider,
 * tank, drone and helicopter groups each register their own through a function that gets the same
 * registry.
 */
#include "game/enemies/base/EnemyTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/base/ArrowProjectile.h"
#include "game/enemies/base/BaseEnemy.h"
#include "game/enemies/base/BaseEnemyStateMachine.h"
#include "game/enemies/base/BaseEnemyWeapon.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/base/EnemyStateMachine.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/base/RagdollTransitions.h"
#include "game/enemies/drone/DroneTypes.h"
#include "game/enemies/helicopter/HelicopterTypes.h"
#include "game/enemies/soldier/AI.h"
#include "game/enemies/soldier/AutoWayPoint.h"
#include "game/enemies/soldier/LookAtPlayer.h"
#include "game/enemies/soldier/NPCAttack.h"
#include "game/enemies/spawning/AgentSpawner.h"
#include "game/enemies/spawning/EnemyGoalController.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/enemies/spawning/MonsterTrigger.h"
#include "game/enemies/spawning/assignEnemy.h"
#include "platform/indicator/OffScreenIndicator.h"
#include "game/enemies/spider/SpiderTypes.h"
#include "game/enemies/tank/TankTypes.h"

namespace game {

// A new component of the shared, soldier or spawning kind needs both its include above and a line
// here. The base classes stand ahead of the types derived from them, as BaseEnemy does before
// Enemy.
void RegisterEnemyTypes(engine::TypeRegistry& registry) {
    registry.Register<RagdollTransitions>();
    registry.Register<BaseEnemy>();
    registry.Register<Enemy>();
    registry.Register<BaseEnemyStateMachine>();
    registry.Register<EnemyStateMachine>();
    registry.Register<BaseEnemyWeapon>();
    registry.Register<EnemyWeapon>();
    registry.Register<ArrowProjectile>();
    registry.Register<EnemyManager>();
    registry.Register<AgentSpawner>();
    registry.Register<assignEnemy>();
    registry.Register<EnemyGoalController>();
    registry.Register<MonsterTrigger>();
    // No header of this name is included; the declaration comes in through one of the others.
    registry.Register<MonsterItemTrap>();
    registry.Register<AI>();
    registry.Register<NPCAttack>();
    registry.Register<AutoWayPoint>();
    registry.Register<LookAtPlayer>();
    platform::RegisterIndicatorTypes(registry);
    RegisterSpiderTypes(registry);
    RegisterTankTypes(registry);
    RegisterDroneTypes(registry);
    RegisterHelicopterTypes(registry);
}

}  // namespace game

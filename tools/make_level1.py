#!/usr/bin/env python3
"""Writes assets/scenes/Level1.json and the enemy templates it uses from the compact description
below. Run from the repository root: tools/make_level1.py (the output is committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.dress import box_kind  # noqa: E402
from levelgen.arena import cube_manager  # noqa: E402
from levelgen.enemies import base_enemy, enemy_arrow, legacy_soldier  # noqa: E402
from levelgen.player import player  # noqa: E402
from levelgen.flow import level_flow  # noqa: E402
from levelgen.supplies import supplies  # noqa: E402
from levelgen.hazards import grenades, hidden_squad  # noqa: E402
from levelgen.missions import LEVEL1  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The arena: x from -15 to 15, z from -35 to 35. The player starts in the south half; a wall with a gap
# on each side splits the arena, so enemies walk round it to reach the player.
WALL_H = 3.0
BOXES = [  # name, centre, size
    ("Floor", (0, -0.5, 0), (32, 1, 72)),
    ("WallNorth", (0, WALL_H / 2, 35.5), (32, WALL_H, 1)),
    ("WallSouth", (0, WALL_H / 2, -35.5), (32, WALL_H, 1)),
    ("WallEast", (15.5, WALL_H / 2, 0), (1, WALL_H, 72)),
    ("WallWest", (-15.5, WALL_H / 2, 0), (1, WALL_H, 72)),
    ("Divider", (0, WALL_H / 2, 0), (22, WALL_H, 1)),
    ("CoverA", (-6, 0.6, -12), (2, 1.2, 1)),
    ("CoverB", (6, 0.6, -8), (2, 1.2, 1)),
    ("CoverC", (-4, 0.6, 14), (3, 1.2, 1)),
    ("CoverD", (7, 0.6, 20), (1, 1.2, 3)),
]
# The player starts in front of the west gap, out of the soldiers' hearing, looking through the gap
# at the one soldier it shows: the level opens with an enemy in view and the way to it.
PLAYER_FEET = (-13.5, 0, -12)
PLAYER_FACING = LEVEL1["soldiers"][2][0], LEVEL1["soldiers"][2][2]
SOLDIER = (10, 0, 10)
WAYPOINTS = [(10, 0, 10), (10, 0, 30), (-10, 0, 30), (-10, 0, 10)]
SPAWN_POINTS = [(-12, 0, 33), (12, 0, 33)]
# The spawner tries once a second and makes a copy once more than its interval has passed, so the
# copies come 9 s apart from the moment the player crosses the wall; its points go half-way to the
# next copy after the last one, and with them the spawning.
SPAWN_INTERVAL = 8
SPAWN_POINTS_LAST = (LEVEL1["reinforcements"] + 0.5) * (SPAWN_INTERVAL + 1)
GOAL = (12, 1, -32)
# Ammunition beside the start, at both ends of the wall and in the north; health behind the start
# and past the west gap; grenade boxes beside the start and by the guard's route.
AMMO_SPOTS = [(-3, -27), (3, -27), (-13, -3), (13, -3), (13, 24), (-13, 30)]
HEALTH_SPOTS = [(0, -33), (-13, 3)]
GRENADE_BOXES = [(6, -28), (13, 8)]


def level():
    s = Scene()
    s.add("Locator", [s.comp("Locator")])
    for name, centre, size in BOXES:
        s.add(name, [s.comp("BoxCollider", {"size": list(size)})], centre, layer="Static" if name != "Floor" else "Default",
              kind=box_kind(name))
    player(s, PLAYER_FEET, PLAYER_FACING)
    cube_manager(s)
    s.add("OffScreenIndicator", [s.comp("OffScreenIndicator")])
    container = s.add("Enemies", [s.comp("EnemyManager")])
    for i, p in enumerate(LEVEL1["soldiers"]):
        base_enemy(s, "Soldier%d" % (i + 1), p, container)
    # The runners do not hunt the player: they go round the east gap for the goal in the south-east
    # corner, where each hurts the player and is gone from the count; shoot them on the way.
    for i, p in enumerate(LEVEL1["runners"]):
        runner = base_enemy(s, "Runner%d" % (i + 1), p, container)
        s.find(runner)["components"].append(s.comp("assignEnemy"))
    # Reinforcements: switched off until the player is past the wall, then a copy every 9 s until
    # the spawn points are gone.
    spawner = s.add("Spawner", [s.comp("AgentSpawner", {"agentPrefab": {"prefab": "BaseEnemy"},
                                                        "spawnInterval": SPAWN_INTERVAL})],
                    None, container, active=False)
    for i, p in enumerate(SPAWN_POINTS):
        s.add("SpawnPoint%d" % (i + 1), [s.comp("TimedObjectDestructor", {"timeOut": SPAWN_POINTS_LAST})], p, spawner)
    # The guard stands outside the count: grenades bring it down.
    guards = s.add("Guards")
    waypoint_ids = [s.add("Waypoint%d" % (i + 1), [s.comp("AutoWayPoint", {"waypointGroup": 1, "waypointNumber": i + 1})],
                          p) for i, p in enumerate(WAYPOINTS)]
    legacy_soldier(s, "Guard", SOLDIER, waypoint_ids[0], guards)
    # Wider than twice the soldiers' stopping distance, so one that stops short of the centre is inside;
    # the soldiers carry no body of their own, so the goal brings one for its trigger to fire.
    s.add("Goal", [s.comp("BoxCollider", {"size": [5, 2, 5], "isTrigger": True}),
                   s.comp("Rigidbody", {"isKinematic": True, "useGravity": False}), s.comp("EnemyGoalController")],
          GOAL, layer="Ignore Raycast")  # shots pass through it, as through the traps
    level_flow(s, "Level1")
    supplies(s, AMMO_SPOTS, HEALTH_SPOTS)
    grenades(s, GRENADE_BOXES)
    hidden_squad(s, "ReinforcementTrap", 3, 30, [spawner])
    return s


def enemy_template():
    s = Scene()
    base_enemy(s, "BaseEnemy", None)
    return s


if __name__ == "__main__":
    level().write(os.path.join(ROOT, "assets/scenes/Level1.json"),
                  "The first mission level: a walled arena split by a wall, with cover, a container of enemies "
                  "(soldiers and a spawner woken past the wall), a patrolling guard, grenades and a goal.")
    enemy_template().write(os.path.join(ROOT, "assets/prefabs/BaseEnemy.json"),
                           "A navigation-mesh soldier with a line-shot gun.")
    arrow = Scene()
    enemy_arrow(arrow)
    arrow.write(os.path.join(ROOT, "assets/prefabs/EnemyArrow.json"), "The arrow an enemy bow shoots.")

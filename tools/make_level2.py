#!/usr/bin/env python3
"""Writes assets/scenes/Level2.json (an arena with spider-bots and a tank) and the templates of
the spider-bot, the tank and its shell. Run from the repository root: tools/make_level2.py (the
output is committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.families import spider, tank, tank_shell  # noqa: E402
from levelgen.arena import arena  # noqa: E402
from levelgen.flow import level_flow  # noqa: E402
from levelgen.supplies import supplies  # noqa: E402
from levelgen.hazards import grenades  # noqa: E402
from levelgen.missions import LEVEL2  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_level2.py"

# The arena: x from -20 to 20, z from -30 to 30. The player starts in the south, the spider-bots
# wait behind the cover in the middle and the tank patrols the north.
WALL_H = 3.0
BOXES = [  # name, centre, size
    ("Floor", (0, -0.5, 0), (42, 1, 62)),
    ("WallNorth", (0, WALL_H / 2, 30.5), (42, WALL_H, 1)),
    ("WallSouth", (0, WALL_H / 2, -30.5), (42, WALL_H, 1)),
    ("WallEast", (20.5, WALL_H / 2, 0), (1, WALL_H, 62)),
    ("WallWest", (-20.5, WALL_H / 2, 0), (1, WALL_H, 62)),
    ("CoverWest", (-10, 0.75, -4), (4, 1.5, 1)),
    ("CoverEast", (10, 0.75, -4), (4, 1.5, 1)),
    ("Pillar", (0, 1.5, 8), (2, 3, 2)),
]
PLAYER_FEET = (0, 0, -24)
TANK_WAYPOINTS = [(-12, 0, 22), (12, 0, 22), (12, 0, 14), (-12, 0, 14)]
# Ammunition beside the start, along both side walls and behind the pillar; health behind the start
# and by the west wall.
AMMO_SPOTS = [(-3, -21), (3, -21), (-18, -4), (18, -4), (18, 12), (-4, 10)]
HEALTH_SPOTS = [(0, -28), (-18, 6)]
GRENADE_BOXES = [(6, -22), (-6, 12)]


def scene():
    s = Scene()
    s.tool = TOOL
    return s


def level():
    s = scene()
    arena(s, BOXES, PLAYER_FEET)
    # The level ends when its container is empty.
    enemies = s.add("Enemies", [s.comp("EnemyManager")])
    for i, p in enumerate(LEVEL2["spiders"]):
        spider(s, "Spider%d" % (i + 1), p, enemies)
    route = s.add("TankRoute")
    points = [s.add("TankWaypoint%d" % (i + 1), [], p, route) for i, p in enumerate(TANK_WAYPOINTS)]
    for i, p in enumerate(LEVEL2["tanks"]):
        tank(s, "Tank" if i == 0 else "Tank%d" % (i + 1), p, points, enemies)
    level_flow(s, "Level2")
    supplies(s, AMMO_SPOTS, HEALTH_SPOTS)
    grenades(s, GRENADE_BOXES)
    return s


def template(build, name):
    s = scene()
    build(s, name)
    return s


if __name__ == "__main__":
    level().write(os.path.join(ROOT, "assets/scenes/Level2.json"),
                  "The second arena: cover in the middle, spider-bots behind it and a tank patrolling the north.")
    template(lambda s, n: spider(s, n, None), "Spider").write(
        os.path.join(ROOT, "assets/prefabs/Spider.json"), "A spider-bot that chases the player and explodes.")
    template(lambda s, n: tank(s, n, None), "Tank").write(
        os.path.join(ROOT, "assets/prefabs/Tank.json"), "A tank with its turret, markers and wiring parent.")
    template(tank_shell, "TankShell").write(
        os.path.join(ROOT, "assets/prefabs/TankShell.json"), "The tank's ballistic shell.")

#!/usr/bin/env python3
"""Writes the survival scene Sniper1 (ten waves of every enemy family in an open walled yard) and the
wave banner's animator. Run from the repository root: tools/make_survival.py (the output is
committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.arena import arena  # noqa: E402
from levelgen.flow import level_flow  # noqa: E402
from levelgen.helicopter import helicopter, helicopter_points  # noqa: E402
from levelgen import widgets as w  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_survival.py"

# The yard: x and z from -24 to 24. The player holds the middle; low cover stands around him and
# the enemies come from the corners and the middle of each wall.
HALF = 24
WALL_H = 3.0
BOXES = [  # name, centre, size
    ("Floor", (0, -0.5, 0), (2 * HALF + 2, 1, 2 * HALF + 2)),
    ("WallNorth", (0, WALL_H / 2, HALF + 0.5), (2 * HALF + 2, WALL_H, 1)),
    ("WallSouth", (0, WALL_H / 2, -HALF - 0.5), (2 * HALF + 2, WALL_H, 1)),
    ("WallEast", (HALF + 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * HALF + 2)),
    ("WallWest", (-HALF - 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * HALF + 2)),
    ("CoverNorthEast", (8, 0.4, 8), (2, 0.8, 1)),
    ("CoverSouthWest", (-8, 0.4, -8), (2, 0.8, 1)),
    ("CoverNorthWest", (-9, 0.4, 7), (1, 0.8, 2)),
    ("CoverSouthEast", (9, 0.4, -7), (1, 0.8, 2)),
]
PLAYER_FEET = (0, 0, 0)
SPAWN_POINTS = [(-20, 0, 20), (20, 0, 20), (20, 0, -20), (-20, 0, -20), (0, 0, 21), (0, 0, -21), (21, 0, 0),
                (-21, 0, 0)]
# Item drops land near the player's ground, moved up to 5.5 m along x by the mode.
DROP_POINTS = [(-6, 0.3, 3), (-3, 0.3, -5), (2, 0.3, 5)]
# A shotgun within a step behind the player's stand, laid again half a minute after it is taken:
# the yard is fought from one spot, and the drops land beyond it.
GUN_POINT = (1.2, 0.15, -1.2)

# Ten waves: seconds between spawns, enemies in the wave, the families it draws from. The first
# waves teach the soldiers and spider-bots; the slow waves bring one vehicle at a time, the last
# mixes every family.
SOLDIER, SPIDER, TANK, HELICOPTER, DRONE = "BaseEnemy", "Spider", "Tank", "Helicopter", "Drone"
WAVES = [
    (2.0, 3, [SOLDIER]),
    (2.0, 4, [SOLDIER, SPIDER]),
    (1.5, 5, [SPIDER, SOLDIER]),
    (5.0, 1, [TANK]),
    (1.5, 5, [SOLDIER, SPIDER]),
    (4.5, 2, [DRONE]),
    (1.5, 5, [SOLDIER, SPIDER, DRONE]),
    (5.0, 1, [HELICOPTER]),
    (1.5, 6, [SOLDIER, SPIDER, TANK]),
    (1.2, 8, [SOLDIER, SPIDER, DRONE, TANK, HELICOPTER]),
]
PAUSE_BETWEEN_WAVES = 2.5
DROP_RATE = 9.0

# The helicopter's flight points: a patrol round the yard, search points and its bombing path.
HELI_PATROL = [(-16, 0, 16), (16, 0, 16), (16, 0, -16), (-16, 0, -16)]
HELI_SEARCH = [(-10, 0, 10), (10, 0, -10)]
HELI_EIGHT = [(-12, 0, 0), (0, 0, 12), (12, 0, 0), (0, 0, -12)]

# The patrol routes the mode hands to every spawned drone (at its flying height: it takes off 6 m)
# and tank, which the shared templates cannot carry.
DRONE_PATROL = [(-15, 6, 15), (15, 6, 15), (15, 6, -15), (-15, 6, -15)]
TANK_PATROL = [(-13, 0, 13), (13, 0, 13), (13, 0, -13), (-13, 0, -13)]

BANNER_ANIMATOR = "animators/HordeWavePanel"


def text(s, name, parent, value="", at=(0, 0), anchor="centre"):
    return w.text(s, name, parent, value, at, anchor=anchor)


def wave_hud(s):
    """The wave banner with its counter texts, the enemies-alive counter and the radar panel that
    the mode hides."""
    canvas = w.canvas(s, "WaveCanvas")
    panel = w.group(s, "horde_wave_panel", canvas, [
        s.comp("Animator", {"runtimeAnimatorController": {"resource": BANNER_ANIMATOR}})],
        at=(0, 200), size=(900, 240), stretch=False, active=False)
    text(s, "wave_number_text", panel, "1", (0, 70))
    text(s, "wave_timer_text", panel, "3", (0, 0))
    text(s, "end_wave_text", panel, "", (0, -70))
    text(s, "enemy_counter_text", canvas, "0", (-40, -260), "top_right")
    w.group(s, "radar_panel", canvas, at=(40, -40), size=(240, 240), anchor="top_left", stretch=False)


def survival():
    s = Scene()
    s.tool = TOOL
    arena(s, BOXES, PLAYER_FEET)
    # The interface shows the HUD only for the mission names; the yard's own copy shows it from
    # the start, and its level label reads "Sniper", which the level events carry.
    next(o for o in s.objects if o["name"] == "GamePlay").pop("active", None)
    w.component(next(o for o in s.objects if o["name"] == "LevelText"), "Text")["fields"]["text"] = "Sniper"
    # No agent stands in the yard at load (every enemy is spawned), so the floor asks for the
    # navigation mesh itself.
    floor = next(o for o in s.objects if o["name"] == "Floor")
    floor["components"].append(s.comp("NavMeshSurface", {"size": list(BOXES[0][2])}))
    s.add("OffScreenIndicator", [s.comp("OffScreenIndicator")])
    container = s.add("Enemies", [s.comp("EnemyManager")])
    helicopter_points(s, HELI_PATROL, HELI_SEARCH, HELI_EIGHT)
    for holder, route in (("DroneWaypoints", DRONE_PATROL), ("TankWaypoints", TANK_PATROL)):
        parent = s.add(holder)
        for i, p in enumerate(route):
            s.add("%s%d" % (holder[:-1], i + 1), [], p, parent)
    spawn_root = s.add("SpawnPoints")
    spawns = [{"id": s.add("SpawnPoint%d" % (i + 1), [], p, spawn_root), "type": "Transform"}
              for i, p in enumerate(SPAWN_POINTS)]
    drop_root = s.add("DropPoints")
    drops = [{"id": s.add("DropPoint%d" % (i + 1), [], p, drop_root), "type": "Transform"}
             for i, p in enumerate(DROP_POINTS)]
    s.add("GunPoint", [s.comp("WeaponSpawn", {"gunPrefab": {"prefab": "WeaponPickupShotgun"}, "spawnTime": 30})],
          GUN_POINT)
    wave_hud(s)
    fields = {
        "enemyManagerObject": container, "spawnPoints": spawns,
        "wavesSpawnRate": [w[0] for w in WAVES], "wavesNumberOfTotalEnemies": [w[1] for w in WAVES],
        "timeToWaitBetweenWaves": PAUSE_BETWEEN_WAVES, "objectsSpawnPoints": drops, "objectSpawnRate": DROP_RATE,
        "healthPack": {"prefab": "HealthPickup"}, "weaponsList": [{"prefab": "WeaponPickupShotgun"}],
    }
    for i, (_, _, families) in enumerate(WAVES):
        fields["wave%dEnemies" % (i + 1)] = [{"prefab": f} for f in families]
    s.add("HordeMode", [s.comp("ABTest_HordeModeManager", fields)])
    s.add("LevelAnalytics", [s.comp("LevelAnalytics", {"levelName": "Sniper1", "levelNumber": 13})])
    yard_hud(s)
    level_flow(s)
    return s


def yard_hud(s):
    """What the yard changes on the HUD: the touch stick goes (the yard is fought from where the
    player stands), and since the wave layout hides the HUD radar, an older radar drawn straight
    on the screen shows the spawned enemies around the player on the left, where the stick was."""
    s.add("HideJoystick", [s.comp("HideJoystick", {"hideJoystick": True})])
    player = next(o for o in s.objects if o["name"] == "FPS Player")
    player["components"].append(s.comp("Radar", {
        "Distance": 240, "Scale": 0.25, "ScaleIndicator": 0.4, "PositionAlignment": "LeftBot",
        "PositionOffset": [20, -200], "MapRotation": True, "EnemyTag": ["Enemy"],
        "Navtexture": [{"resource": "RadarBlip"}], "NavBG": {"resource": "RadarDisc"},
        "NavCompass": {"resource": "RadarCompass"}, "Player": player["id"]}))


def banner_animator():
    """Hidden, then the wave number, the countdown and the end banner, each on its trigger."""
    triggers = [("startWave", "WaveIntro"), ("finishCounter", "Fighting"), ("finishWave", "WaveEnd")]
    return {
        "parameters": [{"name": t, "type": "Trigger"} for t, _ in triggers],
        "defaultState": "Fighting",
        "states": [{"name": state, "loop": True} for state in ["WaveIntro", "Fighting", "WaveEnd"]],
        "anyStateTransitions": [{"to": state, "conditions": [{"mode": "If", "parameter": t}]}
                                for t, state in triggers],
    }


if __name__ == "__main__":
    survival().write(os.path.join(ROOT, "assets/scenes/Sniper1.json"),
                     "The survival yard: ten waves of every enemy family around the player.")
    animators = os.path.join(ROOT, "assets/resources/animators")
    os.makedirs(animators, exist_ok=True)
    with open(os.path.join(animators, "HordeWavePanel.json"), "w") as f:
        json.dump(banner_animator(), f, indent=2)
        f.write("\n")
    heli = Scene()
    heli.tool = TOOL
    helicopter(heli)
    heli.write(os.path.join(ROOT, "assets/prefabs/Helicopter.json"),
               "The enemy helicopter: brain, flight, gun and bomb runs, health and its projectile pools. Its "
               "level needs the helper objects of tools/levelgen/helicopter.py and \"CubePickupManager\".")
    build = os.path.join(ROOT, "assets/scenes/build.json")
    with open(build) as f:
        listed = json.load(f)
    if "Sniper1" not in listed["scenes"]:
        listed["scenes"].append("Sniper1")
        with open(build, "w") as f:
            f.write('{\n  "scenes": [' + ", ".join(json.dumps(n) for n in listed["scenes"]) + "]\n}\n")

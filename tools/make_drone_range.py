#!/usr/bin/env python3
"""Writes assets/scenes/DroneRange.json and the drone's templates (Drone, DroneBullet, DroneExplosion)
from the compact description below. Run from the repository root: tools/make_drone_range.py (the
output is committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.arena import cube_manager  # noqa: E402
from levelgen.player import player  # noqa: E402
from levelgen.dress import box_kind, dress  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_drone_range.py"

# The range: x from -30 to 30, z from -50 to 90. The drone starts in the south and patrols north
# and back across a tall wall; the player starts far north, out of its hearing.
WALL_TOP = 10.0
BOXES = [  # name, centre, size
    ("Floor", (0, -0.5, 20), (60, 1, 140)),
    ("Wall", (0, WALL_TOP / 2, 0), (24, WALL_TOP, 1)),
]
PLAYER_FEET = (0, 0, 85)
DRONE = (0, 0, -30)
PATROL = [(0, 6, 35), (0, 6, -35)]
SEARCH = [(12, 0, 12), (-12, 0, 12), (-12, 0, -12), (12, 0, -12)]  # local to the drone

SIGHT_MASK = ["Default", "Player", "Static"]


def drone(s, name, position, parent=None, patrol=(), search_parent=None):
    """The flying drone with its turret, tilting body, search points and bullet pool; returns its id."""
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs", kind="drone")
    body = s.add("Body", [s.comp("MeshRenderer")], (0, 0, 0), root, scale=[1.4, 0.4, 1.4])
    detect = s.add("DetectionPoint", [], (0, -0.4, 0.8), root)
    turret = s.add("Turret", [], (0, -0.4, 0.5), root)
    muzzle = s.add("Muzzle", [], (0, 0, 0.6), turret)
    follow = s.add("FollowObject", [], (0, 0, 2), root)
    ghost = s.add("GhostObject", [], (0, 0, 5), root)
    search = [s.add("SearchPoint%d" % (i + 1), [], p, root) for i, p in enumerate(SEARCH)]
    # Relays hits only (the drone keeps its own health) and shows each as a floating number.
    stats = s.comp("Stats", {"maxHealth": 1000000, "CBTprefab": {"prefab": "DamageText"}}, True)
    fx = s.comp("AudioSource", {"playOnAwake": False}, True)
    # Kinematic, as the helicopter: its flight moves it, and the navigation mesh leaves it out.
    s.find(root)["components"] = [
        s.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        s.comp("BoxCollider", {"size": [1.4, 0.6, 1.4]}),
        stats, fx,
        s.comp("FlyingObjectAnimations", {"helicopterTransform": body, "frontTiltDegrees": 10,
                                          "backTiltDegrees": 8, "sidesTiltDegrees": 8}),
        s.comp("FlyingMovementController", {
            "takeOffSpeed": 4, "takeOffDistanceLimit": 6, "landingSpeed": 1.5, "movementSpeed": 6,
            "rotationSpeed": 4, "waypointsList": list(patrol), "searchingWaypointsList": search,
            "searchingWaypointsParent": search_parent, "pointToStartDetection": detect, "rangeToDetect": 5,
            "obstaclesLayerMask": ["Default", "Static"], "size": 10, "eightMovementSpeed": 0.6,
            "followObject": follow, "offsetFollow": 0.5, "minorXValueForShoot": 0.3,
            "maximumXValueForShoot": 0.5}),
        s.comp("FlyingObjectStatesController", {
            "numberOfCubes": 2, "secondsToWaitForChase": 3, "secondsToWaitForSearching": 3,
            "secondsToStopSearching": 8, "secondsToChangeAttack": 8}),
        s.comp("FlyingObjectAttack", {
            "listenerRange": 35, "attackRange": 22, "rangeToSearch": 3, "turrenGunTransform": turret,
            "bulletInstantiationTransform": muzzle, "heightOffset": 0.5, "layerMask": SIGHT_MASK,
            "minmumTurretRotation": -10, "maximumTurretRotation": 60, "numberOfBulletsPerFire": 3,
            "fireRate": 2, "bulletRate": 0.2, "inaccuracyDegree": 0, "ghostObject": ghost,
            "numberOfBulletsPerFireForEight": 4, "fireRateForEight": 1, "bulletRateForEight": 0.15,
            "turretAngles": 35}),
        s.comp("FlyingObjectDamaged", {"health": 60, "damageValue": 1,
                                       "vehicleRenderers": [{"id": body, "type": "MeshRenderer"}],
                                       "hitIntake": stats["id"]}),
        # The helicopter's pool and sound holder serve any owner; the drone has no bombs.
        s.comp("BulletPooling", {"helicopterBullet": {"prefab": "DroneBullet"}, "bulletPoolNumber": 12,
                                 "explosionPrefab": {"prefab": "DroneExplosion"}, "explosionPoolNumber": 6}),
        s.comp("HelicopterSoundManager", {"fxAudioSource": fx["id"]}),
    ]
    return root


def bullet_template():
    s = Scene()
    root = s.add("DroneBullet", [], None, layer="EnemyArrows", active=False)
    box = s.comp("BoxCollider", {"size": [0.3, 0.3, 0.3]}, True)
    body = s.comp("Rigidbody", {"useGravity": False, "mass": 0.05}, True)
    s.find(root)["components"] = [box, body, s.comp("HelicopterBullet", {
        "damage": 6, "secondsForDestroy": 3, "speed": 25, "radiusForAreaDamage": 2, "areaDamage": 2})]
    return s


def explosion_template():
    s = Scene()
    s.add("DroneExplosion", [s.comp("ExplosionDestroy", {"secondsToDestroy": 1})], None, active=False)
    return s


def level():
    s = Scene()
    s.add("Locator", [s.comp("Locator")])
    for name, centre, size in BOXES:
        s.add(name, [s.comp("BoxCollider", {"size": list(size)})], centre,
              layer="Static" if name != "Floor" else "Default", kind=box_kind(name))
    player(s, PLAYER_FEET)
    cube_manager(s)
    waypoints = [s.add("DroneWaypoint%d" % (i + 1), [], p) for i, p in enumerate(PATROL)]
    search_parent = s.add("DroneSearchPoints")
    drone(s, "Drone", DRONE, None, waypoints, search_parent)
    return s


def write(s, path, comment):
    dress(s.objects, scene="prefabs" not in path)
    with open(path, "w") as f:
        f.write("// " + comment + "\n// Written by " + TOOL + "; edit the tool, not this file.\n")
        f.write('{\n  "objects": [\n')
        f.write(",\n".join("    " + json.dumps(o) for o in s.objects))
        f.write("\n  ]\n}\n")


def template(build, name):
    s = Scene()
    build(s, name, None)
    return s


if __name__ == "__main__":
    write(level(), os.path.join(ROOT, "assets/scenes/DroneRange.json"),
          "The drone range: a drone patrols across a tall wall that it must climb over; the player starts far off.")
    write(template(drone, "Drone"), os.path.join(ROOT, "assets/prefabs/Drone.json"),
          "A flying drone: turret, tilting body, search points and its own bullet pool.")
    write(bullet_template(), os.path.join(ROOT, "assets/prefabs/DroneBullet.json"), "A pooled drone bullet.")
    write(explosion_template(), os.path.join(ROOT, "assets/prefabs/DroneExplosion.json"),
          "The small blast a drone bullet leaves; it switches itself off.")

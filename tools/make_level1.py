#!/usr/bin/env python3
"""Writes assets/scenes/Level1.json and the enemy templates it uses from the compact description
below. Run from the repository root: tools/make_level1.py (the output is committed)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The arena: x from -15 to 15, z from -35 to 35. The player starts in the south; a wall with a gap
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
PLAYER_FEET = (0, 0, -30)
ENEMIES = [(-6, 0, 18), (4, 0, 26), (-9, 0, 28)]
SOLDIER = (10, 0, 10)
WAYPOINTS = [(10, 0, 10), (10, 0, 30), (-10, 0, 30), (-10, 0, 10)]
SPAWN_POINTS = [(-12, 0, 33), (12, 0, 33)]
GOAL = (12, 1, -32)


class Scene:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def add(self, name, components=(), position=None, parent=None, **keys):
        obj = {"id": self.new_id(), "name": name}
        obj.update(keys)
        if parent is not None:
            obj["parent"] = parent
        if position is not None:
            obj["position"] = list(position)
        if components:
            obj["components"] = list(components)
        self.objects.append(obj)
        return obj["id"]

    def comp(self, type_name, fields=None, with_id=False):
        c = {"type": type_name}
        if with_id:
            c["id"] = self.new_id()
        if fields:
            c["fields"] = fields
        return c

    def write(self, path, comment):
        with open(path, "w") as f:
            f.write("// " + comment + "\n// Written by tools/make_level1.py; edit the tool, not this file.\n")
            f.write('{\n  "objects": [\n')
            f.write(",\n".join("    " + json.dumps(o) for o in self.objects))
            f.write("\n  ]\n}\n")


def base_enemy(s, name, position, parent=None):
    """A navigation-mesh soldier with a line-shot gun; returns the root id."""
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs")
    eye = s.add("Eye", [], (0, 1.7, 0), root)
    body = s.add("Body", [s.comp("MeshRenderer")], (0, 1, 0), root)
    obj = next(o for o in s.objects if o["id"] == root)
    agent = s.comp("NavMeshAgent", {"speed": 6, "acceleration": 12, "angularSpeed": 360, "radius": 0.4,
                                    "stoppingDistance": 1.5}, True)
    stats = s.comp("Stats", {"maxHealth": 60}, True)
    enemy = s.comp("Enemy", None, True)
    machine = s.comp("EnemyStateMachine", {"enemy": enemy["id"]}, True)
    weapon = s.comp("EnemyWeapon", {"properties": {"burstShots": 2, "damage": 4}}, True)
    enemy["fields"] = {
        "_properties": {"sightMask": ["Default", "Player", "Static"]},
        "_dependencies": {"eyePoint": eye, "navigation": agent["id"], "stats": stats["id"],
                          "weapon": weapon["id"], "stateMachine": machine["id"],
                          "renderer": {"id": body, "type": "MeshRenderer"}},
    }
    weapon["fields"]["dependencies"] = {"enemy": enemy["id"]}
    obj["components"] = [s.comp("CapsuleCollider", {"center": [0, 1, 0], "height": 2, "radius": 0.4}),
                         agent, stats, enemy, machine, weapon]
    return root


def legacy_soldier(s, name, position, first_waypoint, parent=None):
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs")
    obj = next(o for o in s.objects if o["id"] == root)
    ai = s.comp("AI", {"firstWayPoint": first_waypoint, "walkSpeed": 2}, True)
    obj["components"] = [s.comp("CharacterController", {"center": [0, 1, 0], "height": 2, "radius": 0.4}),
                         ai, s.comp("NPCAttack", {"burstShots": 2, "damage": 3}),
                         s.comp("CharacterDamage", {"hitPoints": 60})]
    s.add("Body", [s.comp("SkinnedMeshRenderer")], (0, 1, 0), root)
    return root


def player(s):
    x, y, z = PLAYER_FEET
    cam_rig = s.add("FPS Camera", [], (x, y + 1, z))
    cam = s.add("Main Camera", [], (0, 0, 0), cam_rig, tag="MainCamera")
    camera = s.comp("Camera", None, True)
    kick = s.comp("CameraKick", None, True)
    next(o for o in s.objects if o["id"] == cam)["components"] = [camera, kick]
    body = s.add("FPS Player", [], (x, y + 1, z), tag="Player", layer="Player")
    rb = s.comp("Rigidbody", None, True)
    obj = next(o for o in s.objects if o["id"] == body)
    obj["components"] = [
        rb,
        s.comp("CapsuleCollider", {"material": {"dynamicFriction": 0, "staticFriction": 0,
                                                "frictionCombine": "Minimum"}}),
        s.comp("AudioSource", {"playOnAwake": False}),
        s.comp("FPSRigidBodyWalker", {"CameraObj": cam_rig}),
        s.comp("FPSPlayer", {"showHelpText": False}),
        s.comp("InputControl", {"keyboard": True, "m_Camera": cam}),
        s.comp("Footsteps"), s.comp("WorldRecenter"),
        s.comp("Movement", {"_rigidbody": rb["id"]}), s.comp("Ironsights"),
    ]
    next(o for o in s.objects if o["id"] == cam)["components"][1]["fields"] = {"playerObj": body}
    weapons = s.add("FPS Weapons", [])
    rifle = s.comp("Weapon", {"unlocked": True}, True)
    s.add("Rifle", [rifle], None, weapons)
    next(o for o in s.objects if o["id"] == weapons)["components"] = [
        s.comp("PlayerWeapons", {"activeWeapon": rifle["id"]})]
    obj["components"][4]["fields"]["weaponObj"] = weapons
    next(o for o in s.objects if o["id"] == cam_rig)["components"] = [
        s.comp("SmoothMouseLook"), s.comp("VerticalBob", {"playerObj": body}),
        s.comp("HorizontalBob", {"playerObj": body})]
    return body


def level():
    s = Scene()
    s.add("Locator", [s.comp("Locator")])
    for name, centre, size in BOXES:
        s.add(name, [s.comp("BoxCollider", {"size": list(size)})], centre, layer="Static" if name != "Floor" else "Default")
    player(s)
    pool = s.add("CubePool")
    s.add("CubePickupManager", [s.comp("CubePickupManager", {"poolTransform": pool,
                                                            "CubePrefab": {"prefab": "EnemyCube"}})])
    s.add("OffScreenIndicator", [s.comp("OffScreenIndicator")])
    container = s.add("Enemies", [s.comp("EnemyManager")])
    for i, p in enumerate(ENEMIES):
        base_enemy(s, "Soldier%d" % (i + 1), p, container)
    waypoint_ids = [s.add("Waypoint%d" % (i + 1), [s.comp("AutoWayPoint", {"waypointGroup": 1, "waypointNumber": i + 1})],
                          p) for i, p in enumerate(WAYPOINTS)]
    legacy_soldier(s, "Guard", SOLDIER, waypoint_ids[0], container)
    spawner = s.add("Spawner", [s.comp("AgentSpawner", {"agentPrefab": {"prefab": "BaseEnemy"}, "spawnInterval": 8})],
                    None, container)
    for i, p in enumerate(SPAWN_POINTS):
        s.add("SpawnPoint%d" % (i + 1), [], p, spawner)
    s.add("Goal", [s.comp("BoxCollider", {"size": [3, 2, 3], "isTrigger": True}), s.comp("EnemyGoalController")], GOAL)
    return s


def enemy_template():
    s = Scene()
    base_enemy(s, "BaseEnemy", None)
    return s


if __name__ == "__main__":
    level().write(os.path.join(ROOT, "assets/scenes/Level1.json"),
                  "The first mission level: a walled arena split by a wall, with cover, a container of enemies "
                  "(soldiers, a patrolling guard, a spawner) and a goal.")
    enemy_template().write(os.path.join(ROOT, "assets/prefabs/BaseEnemy.json"),
                           "A navigation-mesh soldier with a line-shot gun.")

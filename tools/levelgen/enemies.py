"""Enemy objects placed by the level generators."""


def base_enemy(s, name, position, parent=None):
    """A navigation-mesh soldier with a line-shot gun; returns the root id."""
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs", kind="soldier")
    eye = s.add("Eye", [], (0, 1.7, 0), root)
    body = s.add("Body", [s.comp("MeshRenderer")], (0, 1, 0), root)
    obj = next(o for o in s.objects if o["id"] == root)
    agent = s.comp("NavMeshAgent", {"speed": 6, "acceleration": 12, "angularSpeed": 360, "radius": 0.4,
                                    "stoppingDistance": 1.5}, True)
    stats = s.comp("Stats", {"maxHealth": 60, "CBTprefab": {"prefab": "DamageText"}}, True)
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
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs", kind="legacy_soldier")
    obj = next(o for o in s.objects if o["id"] == root)
    ai = s.comp("AI", {"firstWayPoint": first_waypoint, "walkSpeed": 2}, True)
    obj["components"] = [s.comp("CharacterController", {"center": [0, 1, 0], "height": 2, "radius": 0.4}),
                         ai, s.comp("NPCAttack", {"burstShots": 2, "damage": 3}),
                         s.comp("CharacterDamage", {"hitPoints": 60})]
    s.add("Body", [s.comp("SkinnedMeshRenderer")], (0, 1, 0), root)
    return root

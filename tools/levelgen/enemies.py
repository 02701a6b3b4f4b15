"""Enemy objects placed by the level generators."""


# Heights over the soldier's feet: the figure's head (with its helmet) spans 1.62 to 2.04.
NECK = 1.62
HEAD_CENTRE = 1.83


def base_enemy(s, name, position, parent=None, arrow=None):
    """A navigation-mesh soldier with a line-shot gun, or a bow when `arrow` names the arrow
    template; returns the root id."""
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
    if arrow:
        # One arrow a shot, a little harder than a bullet; it starts at chest height.
        weapon["fields"]["properties"] = {"burstShots": 1, "damage": 6, "fireRate": 0.8}
        weapon["fields"]["dependencies"]["arrow"] = {"prefab": arrow}
        weapon["fields"]["offsety"] = 1.4
    # The body's capsule stops at the neck; above it the head is a box of its own on the head
    # layer, tied to this soldier's health, so a shot there counts as a head shot.
    head = s.add("Head", [s.comp("BoxCollider", {"size": [0.42, 0.44, 0.42]}), s.comp("HeadShot", None, True)],
                 (0, HEAD_CENTRE, 0), root, layer="EnemyHead")
    stats["fields"]["hShot"] = {"id": head, "type": "HeadShot"}
    obj["components"] = [s.comp("CapsuleCollider", {"center": [0, NECK / 2, 0], "height": NECK, "radius": 0.4}),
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


def archer(s, name, position, parent=None):
    """A navigation-mesh soldier with a bow: its shots are arrows the player can dodge."""
    return base_enemy(s, name, position, parent, arrow="EnemyArrow")


def enemy_arrow(s, name="EnemyArrow"):
    """The arrow template: it flies straight (no drop over a fight's distances) at about 2.5 times
    the distance a second, so any shot lands in 0.4 s; its box is as long as one physics step of a
    far shot, so it cannot pass through the player between two steps."""
    root = s.add(name, [], None, layer="EnemyArrows")
    body = s.comp("Rigidbody", {"mass": 0.1, "useGravity": False}, True)
    s.find(root)["components"] = [
        s.comp("BoxCollider", {"size": [0.1, 0.1, 1.2]}), body,
        s.comp("ArrowProjectile", {"ShotForce": 0.25, "Body": body["id"]})]
    s.add("Shaft", [s.comp("MeshRenderer")], (0, 0, 0), root, scale=[0.05, 0.05, 0.8], kind="arrow")
    return root

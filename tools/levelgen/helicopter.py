"""The enemy helicopter and the helper objects its level holds, placed by the level generators."""

SIGHT_MASK = ["Default", "Player", "Static", "Breakables"]


def helicopter(s, name="NPC-Helicopter", position=None, parent=None, health=1000):
    """The helicopter: brain, flight, gun and bomb runs, health and its projectile pools. The
    player's shots reach it through the Stats on the enemy layer, which hands every hit on to its
    health. Its level needs `helicopter_points`. Returns the root id."""
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs")
    anim = s.add("Helicopter_anim", [], None, root)
    hull = s.comp("SkinnedMeshRenderer", {"sharedMesh": {"resource": "HelicopterBody"},
                                          "sharedMaterials": [{"resource": "HelicopterHull"},
                                                              {"resource": "HelicopterCanopy"}]}, True)
    hull_obj = s.add("Helicopter_obj", [hull], None, anim)
    turret = s.comp("SkinnedMeshRenderer", {"sharedMesh": {"resource": "HelicopterGun"},
                                            "sharedMaterials": [{"resource": "HelicopterHull"}, {"resource": "Blocky"}]},
                    True)
    gun = s.add("Turret_gun", [turret], (0, -1.1, 2.6), anim)
    for rotor, at, clip in (("Rotor", (0, 1.05, 0.2), "RotorSpin"), ("TailRotor", (0.15, 1.1, -6.1), "TailRotorSpin")):
        s.add(rotor, [s.comp("MeshFilter", {"sharedMesh": {"resource": "Helicopter" + rotor}}),
                      s.comp("MeshRenderer", {"sharedMaterials": [{"resource": "Blocky"}]}),
                      s.comp("Animation", {"clips": [{"resource": clip}], "clip": {"resource": clip},
                                           "playAutomatically": True})], at, anim)
    point = s.add("TurretPoint", [], (0, -0.8, 3), root)
    muzzle = s.add("BulletSpawn", [], (0, 0, 1.4), gun)
    bombs = [s.add("BombInstantiator%d" % (i + 1), [], (x, -1.6, 0), root) for i, x in enumerate([-1, 1])]
    fx = s.comp("AudioSource", {"playOnAwake": False, "spatialBlend": 1}, True)
    s.add("FxAudio", [fx], None, root)
    rotor = s.comp("AudioSource", {"clip": {"resource": "HelicopterRotor"}, "loop": True, "playOnAwake": True,
                                   "spatialBlend": 1}, True)
    # Kinematic: its flight moves it, and the navigation mesh leaves it out (parked, its hull
    # would leave a walkable island there that nothing can leave).
    s.find(root)["components"] = [
        s.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        s.comp("BoxCollider", {"size": [3, 2.2, 7]}),
        s.comp("NavMeshAgent", {"speed": 10, "angularSpeed": 100, "acceleration": 20, "radius": 0.5}),
        rotor,
        s.comp("Stats", {"maxHealth": 1000000000, "CBTprefab": {"prefab": "DamageText"}}),
        s.comp("HelicopterStatesController", {"chaseDistance": 60, "attackDistance": 40, "secondsToStopLooking": 12,
                                              "secondsToChangeAttackType": 10}),
        s.comp("HelicopterMovement", {"takeOffDistanceLimit": 24, "movementSpeed": 10, "rotationSpeed": 100,
                                      "distanceToGoDown": 18}),
        s.comp("HelicopterChase", {"layerMask": SIGHT_MASK}),
        s.comp("HelicopterSearch", {"layerMask": SIGHT_MASK, "secondsToStopSearching": 15}),
        s.comp("HelicopterAnimations", {"helicopterTransform": anim, "frontTiltDegrees": 20, "backTiltDegrees": 12,
                                        "sidesTiltDegrees": 12}),
        s.comp("HelicopterAttack", {"layerMask": SIGHT_MASK, "turretPointTransform": point, "turretGunTransform": gun,
                                    "bulletInstantiationTransform": muzzle, "minimumTurretRotation": 5,
                                    "maximumTurretRotation": 30, "heightOffset": 0, "inaccuracyDegree": 0,
                                    "rateBetweenBullets": 0.2, "rateBetweenShots": 5, "numberOfBulletsPerShot": 10,
                                    "secondsToStartSearching": 5}),
        s.comp("HelicopterSecondaryAttack", {"bombInstantiators": bombs, "rateToDropBombs": 3}),
        s.comp("HelicopterDamage", {"health": health,
                                    "helicopterSkinnedRenderer": {"id": hull_obj, "type": "SkinnedMeshRenderer"},
                                    "turretSkinnedRenderer": {"id": gun, "type": "SkinnedMeshRenderer"}}),
        s.comp("HelicopterSoundManager", {
            "audioSource": rotor["id"], "fxAudioSource": fx["id"], "helicopterSound": {"resource": "HelicopterRotor"},
            "shootingSound": {"resource": "HelicopterShot"}, "droppingBombSound": {"resource": "HelicopterBombDrop"},
            "bulletExplosionSound": {"resource": "HelicopterBulletHit"},
            "helicopterExplosionSound": {"resource": "HelicopterBombBlast"}}),
        s.comp("BulletPooling", {"helicopterBullet": {"prefab": "HelicopterBullet"}, "bulletPoolNumber": 30,
                                 "helicopterBomb": {"prefab": "HelicopterBomb"}, "bombPoolNumber": 6,
                                 "explosionPrefab": {"prefab": "HelicopterExplosion"}, "explosionPoolNumber": 8}),
    ]
    return root


def helicopter_points(s, patrol, search, eight):
    """The helper objects a helicopter finds by name: "HelicopterAuxObjects" (its first child holds
    the patrol waypoints; then the search points and the bomb-run path), "AuxiliarParentObject" and
    "GhostObject". Positions are (x, y, z); the flight sets its own height."""
    aux = s.add("HelicopterAuxObjects")
    route = s.add("PatrolWaypoints", [], None, aux)
    for i, p in enumerate(patrol):
        s.add("Waypoint%d" % (i + 1), [], p, route)
    parent = s.add("SearchingWaypointsParent", [], None, aux)
    for i, p in enumerate(search):
        s.add("SearchingWaypoint%d" % (i + 1), [], p, parent)
    # The holder is no point itself: every object whose name holds "EightAttackPoint" is one.
    path = s.add("BombRunPath", [], None, aux)
    for i, p in enumerate(eight):
        s.add("EightAttackPoint%d" % (i + 1), [], p, path)
    s.add("AuxiliarParentObject")
    s.add("GhostObject")
    return aux

"""Spider-bots and tanks placed by the level generators, and their shell."""

SPIDER_BLAST_MASK = ["Default", "Player", "NPCs", "Breakables", "AppleTargets"]


def spider(s, name, position, parent=None):
    """A spider-bot: chases the player on the navigation mesh and blows up close to it."""
    root = s.add(name, [], position, parent, tag="Enemy", layer="NPCs", kind="spider")
    s.add("Body", [s.comp("MeshRenderer")], (0, 0.3, 0), root)
    stats = s.comp("Stats", {"maxHealth": 30}, True)
    # Bodies are kinematic: the agent moves them, and the navigation mesh leaves them out.
    s.find(root)["components"] = [
        s.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        s.comp("BoxCollider", {"center": [0, 0.3, 0], "size": [0.8, 0.6, 0.8]}),
        # Lifted off the floor so the blast's rays start above it.
        s.comp("NavMeshAgent", {"speed": 4, "acceleration": 12, "angularSpeed": 360, "radius": 0.4,
                                "baseOffset": 0.2}),
        s.comp("AudioSource", {"clip": {"resource": "SpiderBlast"}, "playOnAwake": False, "spatialBlend": 1}),
        stats,
        s.comp("ExplosiveObject", {"stats": stats["id"], "explosionDamage": 60, "damageDelay": 0.2,
                                   "blastForce": 10, "radius": 5, "blastMask": SPIDER_BLAST_MASK}),
        s.comp("SpiderbotController", {"listenRange": 4, "attackRange": 2}),
    ]
    return root


def tank(s, name, position, waypoints=(), parent=None):
    """A tank: the wiring parent, its markers (child 0) and the tank itself (child 1). `waypoints`
    are object ids of its patrol points. Returns the root id."""
    root = s.add(name, [s.comp("GetTankReferences"), s.comp("GetVelocity")], position, parent, kind="tank")
    markers = s.add("Markers", [], (0, 0, 0), root)
    aim = s.add("AimMarker", [], (0, 0, 0), markers)
    last_seen = s.add("LastSeenMarker", [], (0, 0, 0), markers)
    # Not tagged "Enemy": a shell touching it must not take its whole health.
    body = s.add("TankBody", [], (0, 0, 0), root, layer="NPCs")
    s.add("Hull", [s.comp("MeshRenderer")], (0, 0.75, 0), body)
    head = s.add("Turret", [s.comp("AudioSource", {"playOnAwake": False})], (0, 1.5, 0), body)
    cannon = s.add("Cannon", [s.comp("MeshRenderer")], (0, 0, 0), head)
    pivot = s.add("BarrelPivot", [], (0, 0.1, 0.8), cannon)
    s.add("Barrel", [s.comp("MeshRenderer")], (0, 0, 1.1), pivot)
    muzzle = s.add("Muzzle", [s.comp("AudioSource", {"playOnAwake": False})], (0, 0, 2.2), pivot)
    # The intake comes before the tank's health, which reads it when starting.
    intake = s.comp("Stats", {"maxHealth": 1000}, True)
    clips = ["TankEngine", "TankShot", "TankTurret", "TankDrive"]
    s.find(body)["components"] = [
        s.comp("Rigidbody", {"isKinematic": True, "useGravity": False}),
        s.comp("BoxCollider", {"center": [0, 0.75, 0], "size": [3, 1.5, 4]}),
        s.comp("NavMeshAgent", {"radius": 1.5, "acceleration": 8}),
        s.comp("AudioSource", {"playOnAwake": False}),
        intake,
        s.comp("TankStateController"),
        s.comp("TankAIController", {"audioFX": [{"resource": c} for c in clips]}),
        s.comp("TankIdle", {"wayPoints": list(waypoints)}),
        s.comp("TankMovement", {"tankMovementSpeed": 4, "tankRotationSpeed": 50, "tankRotationSpeed2": 1}),
        # 40 m/s: at 100 a shell moves 2 m per physics step and can pass through the player.
        s.comp("AttackController", {"fireRate": 1.5, "aiming": 2, "damage": 15, "bulletSpeed": 40,
                                    "fireRange": 20, "attackRange": 45, "head": head,
                                    "proyectile": {"prefab": "TankShell"}, "spawnPoint": muzzle,
                                    "GhostObject": aim, "GhostObject2": last_seen, "barrel": pivot,
                                    "playerHeightOffset": 1.6}),
        s.comp("TankDamaged", {"health": 100, "damageDealt": 1, "intake": intake["id"]}),
    ]
    return root


def tank_shell(s, name="TankShell"):
    return s.add(name, [
        s.comp("Rigidbody", {"mass": 2}),
        s.comp("BoxCollider", {"size": [0.3, 0.3, 0.6]}),
        s.comp("AudioSource", {"playOnAwake": False}),
        s.comp("proyectileController", {"sound": {"resource": "TankShellHit"}, "lifeTime": 10}),
    ], kind="shell")

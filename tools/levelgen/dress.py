"""The dressing step: the scene generators say what an object is (`kind="wall"`, `kind="soldier"`,
...) and this gives each kind its meshes, materials, animation clips and sounds, once, as a scene
or template is written. A new level needs no art work; a new look is an edit here or in tools/art.

The "kind" key is consumed here: the scene reader refuses keys it does not know."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from art import clips as art_clips  # noqa: E402
from art.blocks import block  # noqa: E402
from art.models import materials_of  # noqa: E402
from levelgen import effects  # noqa: E402


def res(name):
    return {"resource": name}


class _Dresser:
    def __init__(self, objects):
        self.objects = objects
        self.next_id = max([o["id"] for o in objects] + [0]) + 1
        for o in objects:
            for c in o.get("components", []):
                if isinstance(c.get("id"), int):
                    self.next_id = max(self.next_id, c["id"] + 1)

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def child(self, parent, name):
        return next((o for o in self.objects if o.get("parent") == parent["id"] and o["name"] == name), None)

    def descendant(self, root, name):
        stack = [root["id"]]
        while stack:
            pid = stack.pop()
            for o in self.objects:
                if o.get("parent") == pid:
                    if o["name"] == name:
                        return o
                    stack.append(o["id"])
        return None

    def add(self, name, parent, position=None, rotation=None, components=()):
        obj = {"id": self.new_id(), "name": name, "parent": parent["id"]}
        if "layer" in parent:
            obj["layer"] = parent["layer"]
        if position is not None:
            obj["position"] = list(position)
        if rotation is not None:
            obj["rotation"] = list(rotation)
        obj["components"] = list(components)
        self.objects.append(obj)
        return obj

    def component(self, obj, type_name):
        return next((c for c in obj.get("components", []) if c["type"] == type_name), None)

    def give_id(self, comp):
        if "id" not in comp:
            comp["id"] = self.new_id()
        return comp["id"]

    def look(self, obj, mesh, materials=None):
        """The object draws `mesh`: a MeshFilter beside its renderer (added when missing)."""
        mats = [res(m) for m in (materials or materials_of(mesh))]
        comps = obj.setdefault("components", [])
        skinned = self.component(obj, "SkinnedMeshRenderer")
        if skinned is not None:
            skinned.setdefault("fields", {}).update({"sharedMesh": res(mesh), "sharedMaterials": mats})
            return skinned
        renderer = self.component(obj, "MeshRenderer")
        if renderer is None:
            renderer = {"type": "MeshRenderer"}
            comps.append(renderer)
        renderer.setdefault("fields", {})["sharedMaterials"] = mats
        if self.component(obj, "MeshFilter") is None:
            comps.insert(comps.index(renderer), {"type": "MeshFilter", "fields": {"sharedMesh": res(mesh)}})
        return renderer

    def part(self, parent, name, mesh, position, rotation=None, materials=None):
        obj = self.add(name, parent, position, rotation)
        self.look(obj, mesh, materials)
        return obj

    def animation(self, obj, clip_names, autoplay=None):
        fields = {"clips": [res(c) for c in clip_names], "playAutomatically": autoplay is not None}
        if autoplay is not None:
            fields["clip"] = res(autoplay)
        comp = {"type": "Animation", "id": self.new_id(), "fields": fields}
        obj.setdefault("components", []).append(comp)
        return comp

    def sound_source(self, obj):
        comp = {"type": "AudioSource", "id": self.new_id(), "fields": {"playOnAwake": False, "spatialBlend": 1}}
        obj.setdefault("components", []).append(comp)
        return comp["id"]


# Static boxes: a mesh of the collider's size.

def _box(kind):
    def dress(d, obj):
        box = d.component(obj, "BoxCollider")
        fields = box.get("fields", {}) if box else {}
        size = fields.get("size", [1, 1, 1])
        mesh, material = block(kind, size, fields.get("center", [0, 0, 0]))
        d.look(obj, mesh, [material])
    return dress


# Figures.

SOLDIER_LIMBS = [("LegL", "SoldierLeg", (-0.12, 0, 0)), ("LegR", "SoldierLeg", (0.12, 0, 0)),
                 ("ArmL", "SoldierArm", (-0.33, 0.56, 0)), ("ArmR", "SoldierGunArm", (0.33, 0.56, 0))]


def _soldier_figure(d, root, paint, clips=art_clips.SOLDIER_CLIPS, autoplay="idle"):
    body = d.child(root, "Body")
    d.look(body, "SoldierBody", [paint, "Blocky"])
    for name, mesh, at in SOLDIER_LIMBS:
        d.part(body, name, mesh, at, materials=[paint, "Blocky"])
    return d.animation(root, clips, autoplay)


def soldier(d, root):
    anim = _soldier_figure(d, root, "SoldierPaint")
    source = d.sound_source(root)
    enemy = d.component(root, "Enemy")
    if enemy is not None:
        fields = enemy.setdefault("fields", {})
        deps = fields.setdefault("_dependencies", {})
        deps["animation"] = {"id": root["id"], "type": "Animation"}
        # The body a killed soldier leaves, falling while its cubes burst.
        deps["ragdollFlyPrefab"] = {"prefab": "SoldierRagdoll"}
        fields["_audio"] = {"deadClip": res("EnemyDeath")}
    weapon = d.component(root, "EnemyWeapon")
    if weapon is not None:
        weapon.setdefault("fields", {})["audio"] = {"source": source, "fireClip": res("EnemyShot")}
    # The clip chosen by the enemy plays; the component does not start one by itself.
    anim["fields"]["playAutomatically"] = False


def legacy_soldier(d, root):
    _soldier_figure(d, root, "LegacyPaint")
    attack = d.component(root, "NPCAttack")
    if attack is not None:
        attack.setdefault("fields", {})["firesnd"] = res("EnemyShot")
    damage = d.component(root, "CharacterDamage")
    if damage is not None:
        damage.setdefault("fields", {})["dieSound"] = res("EnemyDeath")


def dead_soldier(d, root):
    """A killed soldier's body: it falls and lies there a while."""
    _soldier_figure(d, root, "SoldierPaint", ["death"], "death")


def _blast(d, root):
    """A prop or enemy that blows up shows its blast burst where it stood."""
    explosive = d.component(root, "ExplosiveObject")
    if explosive is None:
        return
    burst = d.add("Explosion", root, components=effects.blast(vanish=True))
    burst["active"] = False
    explosive.setdefault("fields", {})["explosionEffect"] = {"id": burst["id"], "type": "Transform"}


def spider(d, root):
    _blast(d, root)
    body = d.child(root, "Body")
    d.look(body, "SpiderBody")
    for i, z in enumerate((0.28, 0.09, -0.1, -0.29)):
        d.part(body, "Leg%d" % (2 * i + 1), "SpiderLeg", (0.3, 0.05, z))
        d.part(body, "Leg%d" % (2 * i + 2), "SpiderLeg", (-0.3, 0.05, z), rotation=(0, 180, 0))
    d.animation(root, ["SpiderWalk"], "SpiderWalk")


def tank(d, root):
    d.look(d.descendant(root, "Hull"), "TankHull")
    d.look(d.descendant(root, "Cannon"), "TankTurret")
    d.look(d.descendant(root, "Barrel"), "TankBarrel")


def drone(d, root):
    body = d.child(root, "Body")
    d.look(body, "DroneBody")
    for i, (x, z) in enumerate(((0.48, 0), (-0.48, 0), (0, 0.48), (0, -0.48))):
        rotor = d.part(body, "Rotor%d" % (i + 1), "DroneRotor", (x, 0.55, z))
        d.animation(rotor, ["RotorSpin"], "RotorSpin")
    turret = d.child(root, "Turret")
    if turret is not None:
        d.look(turret, "DroneGun")


# The player: footsteps per surface, landing, pain.

def player(d, obj):
    steps = d.component(obj, "Footsteps")
    if steps is not None:
        steps.setdefault("fields", {}).update({
            "dirtSteps": [res("StepDirt1")], "stoneSteps": [res("StepStone1")],
            "woodSteps": [res("StepWood")], "metalSteps": [res("StepMetal")],
            "waterSounds": [res("StepWater1")], "climbSounds": [res("Climb")],
            "proneSteps": [res("StepDirt1")], "dirtLand": res("Land"), "stoneLand": res("Land"),
            "woodLand": res("Land"), "metalLand": res("Land"), "waterLand": res("LandWater")})
    walker = d.component(obj, "FPSRigidBodyWalker")
    if walker is not None:
        walker.setdefault("fields", {})["landfx"] = res("Land")
    fps = d.component(obj, "FPSPlayer")
    if fps is not None:
        fps.setdefault("fields", {}).update({"painLittle": res("PlayerPain"), "painBig": res("PlayerPain"),
                                             "die": res("PlayerDie"), "jumpfx": res("Jump")})


def _prop(mesh, sounds=(), spin=False, materials=None):
    """A prop drawn by one model; `sounds`: (component type, field, clip) set where not given."""
    def dress(d, obj):
        d.look(obj, mesh, materials)
        for type_name, field, clip in sounds:
            comp = d.component(obj, type_name)
            if comp is not None:
                comp.setdefault("fields", {}).setdefault(field, res(clip))
        if spin:
            d.animation(obj, ["PickupSpin"], "PickupSpin")
    return dress


KINDS = {
    "floor": _box("floor"), "wall": _box("wall"), "cover": _box("cover"), "platform": _box("platform"),
    "target": _box("target"),
    "soldier": soldier, "legacy_soldier": legacy_soldier, "spider": spider, "tank": tank, "drone": drone,
    "player": player, "dead_soldier": dead_soldier,
    "ammo": _prop("AmmoBox", [("AmmoPickupC17", "pickupSound", "AmmoPickup"),
                              ("AmmoPickup", "pickupSound", "AmmoPickup")]),
    "health": _prop("HealthKit", [("HealthPickup", "pickupSound", "HealthPickup")]),
    "weapon_pickup": _prop("GunPickup", [("WeaponPickupC17", "pickupSound", "WeaponPickup"),
                                         ("WeaponPickup", "pickupSound", "WeaponPickup")]),
    "grenade_box": _prop("GrenadeCrate"),
    "gold": _prop("Coin", spin=True),
    "water": _prop("WaterPlane"),
    "shell": _prop("Shell"),
    "casing": _prop("Casing"),
    "mark": _prop("BulletHole"),
    "arrow": _prop("Arrow"),
    "crate": _prop("Crate"),
    "barrel": _prop("Barrel"),
    "mine": _prop("MineDisc"),
    "apple": _prop("Apple"),
    "mannequin": _prop("SoldierBody", materials=["LegacyPaint", "Blocky"]),
}


def box_kind(name):
    """The kind of a level box by the name the generators give it."""
    for prefix, kind in (("Floor", "floor"), ("Wall", "wall"), ("Divider", "wall"), ("Pillar", "wall"),
                         ("Cover", "cover"), ("Crate", "cover"), ("Platform", "platform")):
        if name.startswith(prefix):
            return kind
    return "wall"


def dress(objects, scene=True):
    """Dresses every object that names its kind, removing the key; adds a sun to a dressed scene
    (not a template) with no light, so faces of different directions differ in brightness."""
    d = _Dresser(objects)
    dressed = False
    for obj in list(objects):
        kind = obj.pop("kind", None)
        if kind is None:
            continue
        if kind not in KINDS:
            raise SystemExit("dress: unknown kind %r on %r" % (kind, obj["name"]))
        dressed = True
        KINDS[kind](d, obj)
    lit = any(c["type"] == "Light" for o in objects for c in o.get("components", []))
    if scene and dressed and not lit:
        objects.append({"id": d.new_id(), "name": "Sun", "rotation": [50, -30, 0],
                        "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]})
    return objects

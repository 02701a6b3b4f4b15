#!/usr/bin/env python3
"""Gives every weapon template its effects and writes the templates they use: the muzzle flash
and muzzle light at the barrel's end, the shell ejection port with the physics shell and the
casing a player sees, the run clip of the weapon, and for the guns the bullet camera rig, the
round it follows and the burst where the special shot lands. The weapons sit on the "Weapons"
layer, which only the weapon camera of the player rig draws. It also gives the blasting props
(barrel, mine, grenade) their fire, the wand's bolt its look and spin, and writes the body a
killed soldier leaves.

The hand-written parts of the templates (numbers, sounds, models, attachments) are kept; the
objects and fields this tool owns are written afresh on each run, so running it twice changes
nothing. Run from the repository root: tools/make_effects.py (the output is committed)."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import effects  # noqa: E402
from levelgen.scene import Scene  # noqa: E402

TOOL = "tools/make_effects.py"
PREFABS = os.path.join(ROOT, "assets/prefabs")
SETTINGS = os.path.join(ROOT, "assets/resources/PlayerWeaponSettings.json")
WEAPONS_LAYER = "Weapons"

OWNED_OBJECTS = {"Muzzle Flash", "Muzzle Light", "Shell Eject"}
OWNED_FIELDS = {"muzzleFlash", "muzzleLightObj", "shellEjectPosition", "shellPrefabRB", "shellPrefabMesh",
                "shellScale", "impactObj", "bulletCameraPrefab"}
# The launchers' own projectile is hand-written in their templates and kept.
LAUNCHERS = {"WandFire", "WandIce", "WandLightning", "GrenadeLauncher"}
# Weapons that fire no cartridge: blades, fists and the wands.
NO_SHELLS = {"Machete", "Unarmed", "WandFire", "WandIce", "WandLightning", "WandEarth", "WandArcane",
             "WandShadow", "Crossbow"}
MELEE = {"Machete", "Unarmed"}
# A shotgun shell is fatter and longer than a rifle casing.
SHELL_SCALE = {"Shotgun": [1.8, 1.8, 1.3], "M1911": [1.1, 1.1, 0.6]}
FLASH_COLOUR = {"WandFire": [1.0, 0.45, 0.1, 1]}


def ref(object_id, type_name=None):
    r = {"id": object_id}
    if type_name:
        r["type"] = type_name
    return r


def read_template(path):
    with open(path) as f:
        return json.loads("".join(line for line in f if not line.lstrip().startswith("//")))


def barrel_end(template):
    """Where the barrel ends and the ejection port sits, in the weapon's model space: from the
    drawn mesh's offset and the mesh's own extent along z."""
    mesh_obj = next(o for o in template["objects"] if o["name"] == "Mesh")
    mesh = next(c for c in mesh_obj["components"] if c["type"] == "MeshFilter")["fields"]["sharedMesh"]["resource"]
    with open(os.path.join(ROOT, "assets/resources/meshes", mesh + ".json")) as f:
        vertices = json.load(f)["vertices"]
    x, y, z = mesh_obj.get("position", [0, 0, 0])
    front = max(v[2] for v in vertices)
    top = max(v[1] for v in vertices)
    return mesh_obj["parent"], [x, round(y + 0.02, 3), round(z + front + 0.03, 3)], \
        [round(x + 0.05, 3), round(y + min(top, 0.05), 3), round(z + 0.08, 3)]


def dress_weapon(template):
    objects = [o for o in template["objects"] if o["name"] not in OWNED_OBJECTS]
    template["objects"] = objects
    root = next(o for o in objects if "parent" not in o)
    weapon = next(c for c in root["components"] if c["type"] == "Weapon")
    fields = weapon["fields"]
    wid = fields["id"]
    for key in OWNED_FIELDS | (set() if wid in LAUNCHERS else {"projectileObj"}):
        fields.pop(key, None)
    next_id = max(o["id"] for o in objects) + 1

    def add(name, parent, position, components, active=True):
        nonlocal next_id
        obj = {"id": next_id, "name": name, "parent": parent, "position": position, "components": components}
        if not active:
            obj["active"] = False
        objects.append(obj)
        next_id += 1
        return obj["id"]

    # The run clip plays on the weapon itself; the model under it keeps its own clips.
    root["components"] = [c for c in root["components"] if c["type"] != "Animation"]
    sprint = "PistolSprinting" if fields.get("PistolSprintAnim") else "RifleSprinting"
    root["components"].append({"type": "Animation", "fields": {"clips": [{"resource": sprint}],
                                                               "playAutomatically": False}})
    if wid not in MELEE:
        model, muzzle, port = barrel_end(template)
        flash = add("Muzzle Flash", model, muzzle, [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "MuzzleFlashStar"}}},
            {"type": "MeshRenderer", "enabled": False, "fields": {"sharedMaterials": [{"resource": "MuzzleFlash"}]}},
            {"type": "MuzzleFX", "fields": {"scaleParam": 0.5, "scaleVector": [0.3, 0.3, 0.3], "rotationSpeed": 0.5}}])
        light = add("Muzzle Light", model, muzzle, [
            {"type": "Light", "fields": {"type": "Point", "intensity": 0, "range": 6,
                                         "color": FLASH_COLOUR.get(wid, [1.0, 0.8, 0.45, 1])}}], active=False)
        fields["muzzleFlash"] = ref(flash, "Transform")
        fields["muzzleLightObj"] = ref(light)
        if wid not in NO_SHELLS:
            eject = add("Shell Eject", model, port, [])
            fields["shellEjectPosition"] = ref(eject, "Transform")
            fields["shellPrefabRB"] = {"prefab": "ShellPhysics"}
            fields["shellPrefabMesh"] = {"prefab": "ShellCasing"}
            fields["shellScale"] = SHELL_SCALE.get(wid, [1, 1, 1])
    if wid not in MELEE and wid not in LAUNCHERS:
        # In the wave mode the round that hits the last enemy flies on with the bullet camera.
        fields["projectileObj"] = {"prefab": "SpecialShotBullet"}
        fields["impactObj"] = {"prefab": "ProjectileImpact"}
        fields["bulletCameraPrefab"] = {"prefab": "BulletCamera"}
    for o in objects:
        o["layer"] = WEAPONS_LAYER
    return template


def shell_physics():
    """The shell the physics moves; the casing a player sees follows it smoothly. It rides on a
    layer the shots pass through."""
    s = Scene()
    s.add("ShellPhysics", [
        s.comp("Rigidbody", {"mass": 0.02}),
        s.comp("BoxCollider", {"size": [0.02, 0.02, 0.05]}),
        s.comp("ShellEjection", {"shellSounds": [{"resource": "ShellDrop"}]})], layer="Ignore Raycast")
    return s


def shell_casing():
    s = Scene()
    s.add("ShellCasing", [], kind="casing")
    return s


def bullet_camera():
    """The rig that follows the special shot's projectile; its first child is the camera, drawn
    over the player's view while the shot flies."""
    s = Scene()
    rig = s.add("BulletCamera", [])
    s.add("Bullet Camera", [s.comp("Camera", {"depth": 5, "fieldOfView": 50, "nearClipPlane": 0.05})], None, rig)
    return s


def soldier_ragdoll():
    """The body a killed soldier leaves: it tips over and is removed after a while."""
    s = Scene()
    root = s.add("SoldierRagdoll", [], kind="dead_soldier")
    body = s.add("Body", [s.comp("MeshRenderer")], (0, 0.2, 0), root)
    s.find(root)["components"] = [s.comp("RemoveBody", {"bodyStayTime": 6}),
                                  s.comp("RagdollTransitions", {"boneParent": body})]
    return s


def special_shot_bullet():
    """The round the bullet camera follows: a glowing slug."""
    s = Scene()
    s.add("SpecialShotBullet", [s.comp("MeshFilter", {"sharedMesh": {"resource": "Tracer"}}),
                                s.comp("MeshRenderer", {"sharedMaterials": [{"resource": "Glow"}]})])
    return s


def projectile_impact():
    """The burst where the special shot or a launched bolt lands; gone when its particles are."""
    s = Scene()
    root = s.add("ProjectileImpact", [s.comp("ImpactVFX")])
    s.find(root)["components"][:0] = effects.burst(count=24, colour=[[1.0, 0.55, 0.1, 1], [1.0, 0.9, 0.4, 1]],
                                                   speed=[2, 5], life=[0.3, 0.6], size=[0.15, 0.35],
                                                   gravity=0.3, play=True)
    return s


def explode_template(path, parent_name, effect_field=None):
    """The prop's "Explosion" child becomes the blast burst (added inactive when missing); a
    prop that moves its effect out of its own hierarchy names it in `effect_field`."""
    with open(path) as f:
        header = [line for line in f if line.lstrip().startswith("//")]
    data = read_template(path)
    objects = data["objects"]
    root = next(o for o in objects if "parent" not in o)
    blast = next((o for o in objects if o["name"] == "Explosion"), None)
    if blast is None:
        blast = {"id": max(o["id"] for o in objects) + 1, "name": "Explosion", "parent": root["id"], "active": False}
        objects.append(blast)
    blast["components"] = effects.blast(vanish=effect_field is not None)
    if effect_field:
        explosive = next(c for c in root["components"] if c["type"] == parent_name)
        explosive["fields"][effect_field] = ref(blast["id"], "Transform")
    with open(path, "w") as f:
        f.write("".join(header))
        f.write('{\n  "objects": [\n')
        f.write(",\n".join("    " + json.dumps(o) for o in objects))
        f.write("\n  ]\n}\n")


def dress_bolt(path):
    """A launched bolt is seen: a glowing block that spins about the axis it flies along (-x)."""
    with open(path) as f:
        data = json.load(f)
    root = next(o for o in data["objects"] if "parent" not in o)
    kept = [c for c in root["components"] if c["type"] not in ("MeshFilter", "MeshRenderer", "KunaiRotation")]
    root["components"] = kept + [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "FireBoltBlock"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Glow"}]}},
        {"type": "KunaiRotation", "fields": {"xSpeed": 720, "ySpeed": 0, "zSpeed": 0}}]
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=2) + "\n")


def write_prefab(scene, name, comment):
    scene.tool = TOOL
    scene.write(os.path.join(PREFABS, name + ".json"), comment)


if __name__ == "__main__":
    with open(SETTINGS) as f:
        settings = json.load(f)
    for entry in settings["fields"]["weapons"]:
        path = os.path.join(PREFABS, entry["prefab"] + ".json")
        data = dress_weapon(read_template(path))
        with open(path, "w") as f:
            f.write(json.dumps(data, indent=2))
    explode_template(os.path.join(PREFABS, "ExplosiveBarrel.json"), "ExplosiveObject", "explosionEffect")
    explode_template(os.path.join(PREFABS, "Mine.json"), "MineExplosion", "explosionEffect")
    explode_template(os.path.join(PREFABS, "Grenade.json"), "BlockyGranadeController")
    dress_bolt(os.path.join(PREFABS, "FireBolt.json"))
    write_prefab(shell_physics(), "ShellPhysics", "An ejected cartridge as the physics moves it.")
    write_prefab(shell_casing(), "ShellCasing", "An ejected cartridge as a player sees it.")
    write_prefab(bullet_camera(), "BulletCamera", "The camera rig that follows a special shot.")
    write_prefab(soldier_ragdoll(), "SoldierRagdoll", "The body a killed soldier leaves.")
    write_prefab(special_shot_bullet(), "SpecialShotBullet", "The round the bullet camera follows.")
    write_prefab(projectile_impact(), "ProjectileImpact", "The burst where a special shot lands.")

"""The player rig every level places: body, camera, weapons holder, and the HUD."""
import math

from . import hud
from .scene import Scene


def player(s, feet, facing=None):
    """Places the player with its feet at `feet`, looking along +z or towards the point `facing`
    (x, z); returns the body id."""
    x, y, z = feet
    turn = {}
    if facing is not None:
        turn["rotation"] = [0, round(math.degrees(math.atan2(facing[0] - x, facing[1] - z)), 2), 0]
    cam_rig = s.add("FPS Camera", [], (x, y + 1, z), **turn)
    cam = s.add("Main Camera", [], (0, 0, 0), cam_rig, tag="MainCamera")
    body = s.add("FPS Player", [], (x, y + 1, z), tag="Player", layer="Player", kind="player")
    rb = s.comp("Rigidbody", None, True)
    s.find(body)["components"] = [
        rb,
        s.comp("CapsuleCollider", {"material": {"dynamicFriction": 0, "staticFriction": 0,
                                                "frictionCombine": "Minimum"}}),
        s.comp("AudioSource", {"playOnAwake": False}),
        s.comp("FPSRigidBodyWalker", {"CameraObj": cam_rig}),
        s.comp("FPSPlayer", {"showHelpText": False}),
        s.comp("InputControl", {"keyboard": True, "m_Camera": {"id": cam, "type": "Transform"}}),
        s.comp("Footsteps"), s.comp("WorldRecenter"),
        s.comp("Movement", {"_rigidbody": {"id": rb["id"], "type": "Rigidbody"}}), s.comp("Ironsights"),
    ]
    s.add("Bounce", [s.comp("BounceEffect", {"offset": 0.15})], None, body)
    s.find(cam)["components"] = [s.comp("Camera"), s.comp("CameraKick", {"playerObj": body})]
    s.find(cam_rig)["components"] = [
        s.comp("SmoothMouseLook"), s.comp("VerticalBob", {"playerObj": body}),
        s.comp("HorizontalBob", {"playerObj": body})]
    # The weapons hang under the camera; the holder's second sound source plays the weapon sounds.
    weapons = s.add("FPS Weapons", [
        s.comp("PlayerWeapons", {"settings": {"resource": "PlayerWeaponSettings"}, "playerObj": body,
                                 "cameraObj": cam}),
        s.comp("AudioSource", {"playOnAwake": False}), s.comp("AudioSource", {"playOnAwake": False})], None, cam)
    _weapon_effects(s, weapons)
    # The restart fade's template; each copy fades on its own object.
    fade = s.add("LevelLoadFade", [s.comp("LevelLoadFade")])
    fields = s.find(body)["components"][4]["fields"]
    fields["weaponObj"] = weapons
    fields["levelLoadFadeObj"] = fade
    hud.add_hud(s, body)
    return body


# The surfaces a shot tells apart; each has its burst of particles, and the hard ones keep a mark.
SURFACES = ["dirt", "metal", "wood", "stone", "glass", "water", "flesh"]
MARKED = ["dirt", "metal", "wood", "stone", "glass"]


def _weapon_effects(s, weapons):
    """Where a shot lands: the impact burst and the hit sound per surface, the mark it leaves and
    the tracer along its path."""
    effects = s.add("Weapon Effects", [])
    fields = {"weaponObj": weapons}
    for surface in SURFACES:
        fields[surface + "Impact"] = s.add(surface.capitalize() + " Impact",
                                           [s.comp("ParticleEmitter", {"emit": False})], None, effects)
        fields[surface + "ImpactSounds"] = [{"resource": "BulletImpact"}]
    fields["defaultImpactSounds"] = fields.pop("dirtImpactSounds")
    # A blade or a fist lands on the same surfaces with the same bursts and sounds.
    for surface in ["dirt", "metal", "wood", "stone"]:
        fields[surface + "ImpactMelee"] = fields[surface + "Impact"]
    for surface in ["metal", "wood", "flesh", "stone"]:
        fields[surface + "ImpactSoundsMelee"] = [{"resource": "BulletImpact"}]
    fields["defaultImpactSoundsMelee"] = [{"resource": "BulletImpact"}]
    for surface in MARKED:
        fields[surface + "Marks"] = [{"prefab": "BulletMark"}]
    fields["tracerParticles"] = s.add("Tracer", [s.comp("ParticleEmitter", {"emit": False})], None, effects)
    s.find(effects)["components"] = [s.comp("WeaponEffects", fields)]


def bullet_mark():
    """The mark a shot leaves, drawn flat on the surface; it fades after a while."""
    s = Scene()
    s.add("BulletMark", [s.comp("FadeOutDecals", {"markDuration": 10})], scale=[0.1, 0.1, 0.1], kind="mark")
    return s

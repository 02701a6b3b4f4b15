"""The player rig every level places: body, camera, weapons holder, and the HUD."""
import math

from . import effects, hud
from . import widgets as w
from .scene import Scene

# The weapons in view sit on their own layer: the main camera leaves it to the weapon camera,
# which draws them over the world at its own field of view, so they never dip into walls.
WEAPONS_LAYER = 8
WORLD_MASK = -1 & ~(1 << WEAPONS_LAYER)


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
        # The help line and the hunger and thirst readouts are templates the player copies in.
        s.comp("FPSPlayer", {"showHelpText": True, "helpGuiObj": {"prefab": "HelpReadout"},
                             "hungerGuiObj": {"prefab": "HungerReadout"}, "thirstGuiObj": {"prefab": "ThirstReadout"}}),
        s.comp("InputControl", {"keyboard": True, "m_Camera": {"id": cam, "type": "Transform"}}),
        s.comp("Footsteps"), s.comp("WorldRecenter"),
        s.comp("Movement", {"_rigidbody": {"id": rb["id"], "type": "Rigidbody"}}), s.comp("Ironsights"),
    ]
    s.add("Bounce", [s.comp("BounceEffect", {"offset": 0.15})], None, body)
    # The walker plays the jump's bob and the landing's dip on the main camera.
    s.find(cam)["components"] = [s.comp("Camera", {"cullingMask": WORLD_MASK}),
                                 s.comp("Animation", {"clips": [{"resource": "CameraJump"}, {"resource": "CameraLand"}],
                                                      "playAutomatically": False}),
                                 s.comp("CameraKick", {"playerObj": body})]
    # The lean collider rides with the camera; the walker switches it on while the player leans
    # out, and enemy shots that strike it hurt the player.
    lean = s.add("Lean Collider", [
        dict(s.comp("CapsuleCollider", {"center": [0, -0.5, 0], "height": 1.5, "radius": 0.5}), enabled=False),
        s.comp("LeanColliderDamage")], (0, 0, 0), cam, layer="PlayerLean")
    weapon_cam = s.add("Weapon Camera", [s.comp("Camera", {
        "depth": 1, "clearFlags": "Depth", "cullingMask": 1 << WEAPONS_LAYER, "fieldOfView": 55,
        "nearClipPlane": 0.05})], (0, 0, 0), cam)
    s.find(cam_rig)["components"] = [
        s.comp("SmoothMouseLook"), s.comp("VerticalBob", {"playerObj": body}),
        s.comp("HorizontalBob", {"playerObj": body})]
    # The weapons hang under the camera; the holder's second sound source plays the weapon sounds.
    weapons = s.add("FPS Weapons", [
        s.comp("PlayerWeapons", {"settings": {"resource": "PlayerWeaponSettings"}, "playerObj": body,
                                 "cameraObj": cam}),
        s.comp("AudioSource", {"playOnAwake": False}), s.comp("AudioSource", {"playOnAwake": False}),
        # The holder rides in the main camera, so it follows the camera's own local turns (the
        # kicks, the bob and the lean) a little late; the look's turns it takes as the camera does.
        s.comp("GunSway", {"cameraObj": cam, "playerObj": body})], None, cam, layer="Weapons")
    s.find(weapons)["components"][-1]["fields"]["weaponObj"] = weapons
    _weapon_effects(s, weapons)
    # The restart fade's template; each copy fades on its own object.
    fade = s.add("LevelLoadFade", [s.comp("LevelLoadFade")])
    fields = s.find(body)["components"][4]["fields"]
    fields["weaponObj"] = weapons
    fields["weaponCameraObj"] = weapon_cam
    s.find(body)["components"][3]["fields"]["leanObj"] = lean
    fields["levelLoadFadeObj"] = fade
    sights = s.find(body)["components"][-1]
    sights["fields"] = {"WeapCameraObj": weapon_cam, "sightsUpSnd": {"resource": "SightsUp"},
                        "sightsDownSnd": {"resource": "SightsDown"}}
    fields["painFadeObj"] = _pain_overlay(s)
    hud.add_hud(s, body)
    return body


def _pain_overlay(s):
    """The blood over the whole screen that a hit shows and that fades away; above the HUD."""
    overlay = w.canvas(s, "Pain Overlay", sorting=50)
    blood = w.image(s, "Blood", overlay, stretch=True, sprite="BloodOverlay", active=False,
                    components=[s.comp("BloodController", {"FadeRate": 2.5})])
    return {"id": blood, "type": "Image"}


# The surfaces a shot tells apart; each has its burst of particles, and the hard ones keep a mark.
SURFACES = ["dirt", "metal", "wood", "stone", "glass", "water", "flesh"]
MARKED = ["dirt", "metal", "wood", "stone", "glass"]


def _weapon_effects(s, weapons):
    """Where a shot lands: the impact burst and the hit sound per surface, the mark it leaves and
    the tracer along its path."""
    holder = s.add("Weapon Effects", [])
    fields = {"weaponObj": weapons}
    for surface in SURFACES:
        impact = s.add(surface.capitalize() + " Impact", [], None, holder)
        effects.impact_children(s, surface, impact)
        fields[surface + "Impact"] = impact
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
    # A glowing round that races from the muzzle along the shot, one per shot.
    fields["tracerParticles"] = s.add("Tracer", [
        s.comp("ParticleEmitter", {"emit": False, "minSize": 0.06, "maxSize": 0.06, "minEnergy": 0.08,
                                   "maxEnergy": 0.08, "minEmission": 1, "maxEmission": 1,
                                   "localVelocity": [0, 0, 150]}),
        s.comp("ParticleSystemRenderer", {"sharedMaterials": [{"resource": "TracerGlow"}]})], None, holder)
    s.find(holder)["components"] = [s.comp("WeaponEffects", fields)]


def bullet_mark():
    """The mark a shot leaves, drawn flat on the surface; it fades after a while."""
    s = Scene()
    s.add("BulletMark", [s.comp("FadeOutDecals", {"markDuration": 10})], kind="mark")
    return s

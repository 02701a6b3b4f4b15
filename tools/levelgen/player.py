"""The player rig every level places: body, camera, weapons holder, and the HUD."""
from . import hud


def player(s, feet):
    """Places the player with its feet at `feet`; returns the body id."""
    x, y, z = feet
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
    hud.add_hud(s, body)
    return body

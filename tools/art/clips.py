"""Animation clips of our own: soldiers walk, run, aim and fire by swinging their limbs; spider-bot
legs skitter; rotors spin; coins turn; the weapon in view kicks, dips to reload and rises when drawn."""
from .files import write_json

ROTOR_SECONDS = 0.25


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 3)] for t, v in keys]}


def swing(path, axis, amplitude, length, phase=0.0, centre=0.0):
    """A limb swinging back and forth once per `length` seconds (a loop that ends where it starts)."""
    q = length / 4
    values = [centre, centre + amplitude, centre, centre - amplitude, centre]
    shift = int(round(phase * 4)) % 4
    values = values[shift:4] + values[:shift]
    values.append(values[0])
    return curve(path, "localEulerAngles." + axis, [(i * q, v) for i, v in enumerate(values)])


def hold(path, axis, value, length):
    return curve(path, "localEulerAngles." + axis, [(0, value), (length, value)])


def clip(length, curves, wrap="Loop"):
    return {"length": length, "wrapMode": wrap, "curves": curves}


# Soldier limbs hang under the body: "Body/LegL", ... (see the dressing). Raising an arm forward is
# a negative turn about x.
def gait(length, legs, arms, gun_centre):
    return clip(length, [
        swing("Body/LegL", "x", legs, length), swing("Body/LegR", "x", legs, length, 0.5),
        swing("Body/ArmL", "x", arms, length, 0.5), swing("Body/ArmR", "x", arms / 3, length, 0, gun_centre)])


def aim(length):
    return clip(length, [hold("Body/ArmR", "x", -90, length), hold("Body/ArmL", "x", -75, length),
                         hold("Body/ArmL", "y", 25, length), hold("Body/LegL", "x", 0, length),
                         hold("Body/LegR", "x", 0, length)])


def fire(length, wrap):
    kick = [(0, -90), (length * 0.3, -104), (length, -90)]
    return clip(length, [curve("Body/ArmR", "localEulerAngles.x", kick), hold("Body/ArmL", "x", -75, length),
                         hold("Body/ArmL", "y", 25, length)], wrap)


def soldier_clips():
    base = {
        "idle": clip(2.0, [swing("Body/ArmL", "x", 4, 2.0), swing("Body/ArmR", "x", 3, 2.0, 0, -25),
                           hold("Body/LegL", "x", 0, 2.0), hold("Body/LegR", "x", 0, 2.0)]),
        "moveForward": gait(0.9, 28, 22, -30),
        "runNoWeap": gait(0.55, 45, 50, -40),
        "pistolAim": aim(1.0),
        "pistolFire": fire(0.25, "Once"),
        "multiShot": fire(0.2, "Loop"),
    }
    # A killed soldier's body (placed 0.8 m above the feet it stood on) tips over backwards onto
    # the ground, arms flung out, and stays there.
    base["death"] = clip(0.7, [
        curve("Body", "localPosition.y", [(0, 0.2), (0.5, -0.45), (0.7, -0.6)]),
        curve("Body", "localEulerAngles.x", [(0, 0), (0.5, -70), (0.7, -88)]),
        curve("Body/ArmL", "localEulerAngles.z", [(0, 0), (0.5, 60)]),
        curve("Body/ArmR", "localEulerAngles.z", [(0, 0), (0.5, -60)]),
        hold("Body/LegL", "x", 0, 0.7), hold("Body/LegR", "x", 0, 0.7)], "ClampForever")
    out = dict(base)
    # The navigation-mesh soldier's names carry a suffix; the legacy soldier's do not.
    for name in ("moveForward", "runNoWeap", "pistolAim", "pistolFire", "multiShot"):
        out[name + "_d2"] = base[name]
    out["run"] = base["runNoWeap"]
    return out


SOLDIER_CLIPS = sorted(soldier_clips())


def spider_walk(length=0.4):
    curves = []
    for i in range(8):
        path = "Body/Leg%d" % (i + 1)
        phase = 0.5 if i % 2 else 0.0
        curves.append(swing(path, "z", 12, length, phase))
    return clip(length, curves)


def spin(axis, seconds, path=""):
    return clip(seconds, [curve(path, "localEulerAngles." + axis, [(0, 0), (seconds, 360)])])


# The weapon in view: its "Model" child carries these; the drawn mesh sits offset below it.
def weapon_clips():
    return {
        "Neutral": clip(1.0, [curve("", "localPosition.y", [(0, 0), (1.0, 0)]),
                              curve("", "localPosition.z", [(0, 0), (1.0, 0)]),
                              curve("", "localEulerAngles.x", [(0, 0), (1.0, 0)]),
                              curve("", "localEulerAngles.y", [(0, 0), (1.0, 0)])]),
        "Fire": clip(0.15, [curve("", "localPosition.z", [(0, 0), (0.03, -0.06), (0.15, 0)]),
                            curve("", "localEulerAngles.x", [(0, 0), (0.03, -6), (0.15, 0)])], "Once"),
        "Reload": clip(1.4, [curve("", "localPosition.y", [(0, 0), (0.3, -0.12), (1.1, -0.12), (1.4, 0)]),
                             curve("", "localEulerAngles.x", [(0, 0), (0.3, 35), (1.1, 35), (1.4, 0)])], "Once"),
        "Ready": clip(0.4, [curve("", "localPosition.y", [(0, -0.3), (0.4, 0)]),
                            curve("", "localEulerAngles.x", [(0, 40), (0.4, 0)])], "Once"),
        "MeleeSwingRight": clip(0.4, [curve("", "localEulerAngles.y", [(0, 0), (0.1, 40), (0.25, -50), (0.4, 0)]),
                                      curve("", "localEulerAngles.x", [(0, 0), (0.1, -20), (0.25, 30), (0.4, 0)])],
                                "Once"),
    }


WEAPON_CLIPS = sorted(weapon_clips())


# The run pose of the weapon itself (not its model): a rifle swings across the chest, a pistol
# tips down and in. The weapon holder plays it forward into a run and backward out of it.
def sprint_clips():
    return {
        "RifleSprinting": clip(0.4, [curve("", "localEulerAngles.y", [(0, 0), (0.4, -35)]),
                                     curve("", "localEulerAngles.z", [(0, 0), (0.4, 20)]),
                                     curve("", "localEulerAngles.x", [(0, 0), (0.4, 8)])], "ClampForever"),
        "PistolSprinting": clip(0.4, [curve("", "localEulerAngles.x", [(0, 0), (0.4, 30)]),
                                      curve("", "localEulerAngles.y", [(0, 0), (0.4, -15)])], "ClampForever"),
    }


# The main camera bobs up as the player leaves the ground and dips as it lands; nothing else moves
# its local position (the look and the kicks turn it).
def camera_clips():
    return {
        "CameraJump": clip(0.3, [curve("", "localPosition.y", [(0, 0), (0.1, 0.04), (0.3, 0)])], "Once"),
        "CameraLand": clip(0.35, [curve("", "localPosition.y", [(0, 0), (0.08, -0.08), (0.35, 0)])], "Once"),
    }


def write_all():
    everything = dict(soldier_clips())
    everything.update(camera_clips())
    everything.update(weapon_clips())
    everything.update(sprint_clips())
    everything["SpiderWalk"] = spider_walk()
    everything["RotorSpin"] = spin("y", ROTOR_SECONDS)
    everything["TailRotorSpin"] = spin("x", ROTOR_SECONDS)
    everything["PickupSpin"] = spin("y", 2.5)
    for name, value in everything.items():
        write_json("animations", name, value)
    return sorted(everything)

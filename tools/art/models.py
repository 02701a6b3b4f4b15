"""Every blocky model, by mesh name: a builder and the materials of its sub-meshes.

Figures paint their body in sub-mesh 0 with the family's material (the colour of their cube burst
too) and their details in sub-mesh 1 with vertex colours under the white "Blocky" material."""
from .mesh import Mesh, shade

BLACK = (0.08, 0.08, 0.09)
GUNMETAL = (0.22, 0.23, 0.25)
STEEL = (0.55, 0.57, 0.6)
SKIN = (0.93, 0.74, 0.58)
WOOD = (0.55, 0.36, 0.18)
RED = (0.85, 0.12, 0.1)
YELLOW = (0.98, 0.8, 0.15)
ORANGE = (1.0, 0.5, 0.1)
WHITE = (0.95, 0.95, 0.95)
GOLD = (1.0, 0.78, 0.2)

# Material name -> (colour, texture or None, render queue or None).
MATERIALS = {
    "Blocky": ((1, 1, 1, 1), None, None),
    "Floor": ((1, 1, 1, 1), "FloorTiles", None),
    "Wall": ((1, 1, 1, 1), "WallBlocks", None),
    "Cover": ((1, 1, 1, 1), "CratePlanks", None),
    "Platform": ((1, 1, 1, 1), "PlatformTop", None),
    "Target": ((1, 1, 1, 1), "TargetRings", None),
    "Water": ((0.25, 0.55, 0.85, 0.55), None, 3000),
    "SoldierPaint": ((0.36, 0.47, 0.22, 1), None, None),
    "LegacyPaint": ((0.62, 0.2, 0.16, 1), None, None),
    "SpiderPaint": ((0.2, 0.2, 0.24, 1), None, None),
    "TankPaint": ((0.62, 0.56, 0.36, 1), None, None),
    "DronePaint": ((0.82, 0.84, 0.88, 1), None, None),
    "HelicopterHull": ((0.2, 0.32, 0.34, 1), None, None),
    "HelicopterCanopy": ((0.55, 0.8, 0.95, 0.6), None, 3000),
    "CubeGold": ((1.0, 0.8, 0.15, 1), None, None),
    "BulletMark": ((1, 1, 1, 1), None, 3000),
}

# Effects drawn unlit and blended: material name -> (shader, colour, tint or None).
EFFECT_MATERIALS = {
    "MuzzleFlash": ("Particles/Additive", (1, 1, 1, 1), (1, 1, 1, 0)),
    "Particle": ("Particles/Alpha Blended", (1, 1, 1, 1), None),
    "Glow": ("Unlit/Color", (1, 1, 1, 1), None),
    "TracerGlow": ("Particles/Additive", (1.0, 0.85, 0.4, 1), None),
}

MODELS = {}


def model(*materials):
    def register(fn):
        MODELS[fn.__name__] = (fn, list(materials))
        return fn
    return register


def _soldier_arm(gun):
    m = Mesh()
    m.box((0, -0.25, 0), (0.15, 0.5, 0.16), (1, 1, 1))
    m.box((0, -0.55, 0), (0.13, 0.12, 0.13), SKIN, sub=1)
    if gun:
        m.box((0, -0.72, 0.08), (0.08, 0.42, 0.11), BLACK, sub=1)
        m.box((0, -0.62, 0.16), (0.06, 0.1, 0.12), GUNMETAL, sub=1)
    return m


@model("SoldierPaint", "Blocky")
def SoldierBody():
    """Hip at the origin: torso, belt, vest, head with helmet and visor."""
    m = Mesh()
    m.box((0, 0.32, 0), (0.5, 0.62, 0.28), (1, 1, 1))
    m.box((0, 0.03, 0), (0.52, 0.08, 0.3), (0.3, 0.22, 0.12), sub=1)
    m.box((0, 0.3, 0.15), (0.36, 0.22, 0.04), (0.24, 0.28, 0.16), sub=1)
    m.box((0, 0.8, 0), (0.3, 0.3, 0.3), SKIN, sub=1)
    m.box((0, 0.97, 0), (0.34, 0.1, 0.34), (0.2, 0.24, 0.14), sub=1)
    m.box((0, 0.82, 0.155), (0.24, 0.07, 0.02), BLACK, sub=1)
    return m


@model("SoldierPaint", "Blocky")
def SoldierLeg():
    """Hip joint at the origin."""
    m = Mesh()
    m.box((0, -0.42, 0), (0.2, 0.84, 0.22), (0.8, 0.8, 0.8))
    m.box((0, -0.93, 0.03), (0.22, 0.14, 0.3), BLACK, sub=1)
    return m


@model("SoldierPaint", "Blocky")
def SoldierArm():
    return _soldier_arm(False)


@model("SoldierPaint", "Blocky")
def SoldierGunArm():
    """The right arm with the rifle along it: raised forward, the rifle points where it aims."""
    return _soldier_arm(True)


@model("SpiderPaint", "Blocky")
def SpiderBody():
    m = Mesh()
    m.box((0, 0.05, -0.05), (0.6, 0.3, 0.6), (1, 1, 1))
    m.box((0, 0.04, 0.35), (0.4, 0.22, 0.22), (0.8, 0.8, 0.8))
    m.box((0, 0.21, -0.05), (0.3, 0.03, 0.45), ORANGE, sub=1)
    for x in (-0.1, 0.1):
        m.box((x, 0.08, 0.465), (0.08, 0.06, 0.02), RED, sub=1)
    m.box((0, -0.04, 0.47), (0.2, 0.04, 0.02), YELLOW, sub=1)
    return m


@model("SpiderPaint", "Blocky")
def SpiderLeg():
    """Joint at the origin, reaching out along +x and down to the floor."""
    m = Mesh()
    m.box((0.18, 0.12, 0), (0.36, 0.06, 0.06), (1, 1, 1))
    m.box((0.36, -0.08, 0), (0.06, 0.46, 0.06), (0.8, 0.8, 0.8))
    m.box((0.36, 0.12, 0), (0.09, 0.09, 0.09), ORANGE, sub=1)
    return m


@model("TankPaint", "Blocky")
def TankHull():
    m = Mesh()
    m.box((0, -0.15, 0), (2.1, 0.7, 3.7), (1, 1, 1))
    m.box((0, 0.22, -0.2), (1.9, 0.06, 2.6), (0.85, 0.85, 0.85))
    for x in (-1.3, 1.3):
        m.box((x, -0.35, 0), (0.5, 0.75, 4.0), (0.18, 0.18, 0.18), sub=1)
        for i in range(5):
            m.prism((x * 1.08, -0.45, -1.6 + i * 0.8), 0.3, 0.1, GUNMETAL, axis="x", sub=1)
    m.box((0.7, 0.1, 1.86), (0.3, 0.15, 0.04), YELLOW, sub=1)
    m.box((-0.7, 0.1, 1.86), (0.3, 0.15, 0.04), YELLOW, sub=1)
    return m


@model("TankPaint", "Blocky")
def TankTurret():
    m = Mesh()
    """The turret sits on the hull; the barrel's pivot comes out of its upper front."""
    m.box((0, -0.15, 0), (1.6, 0.8, 1.9), (0.9, 0.9, 0.9))
    m.prism((0.3, 0.3, -0.4), 0.28, 0.12, GUNMETAL, sub=1)
    m.box((-0.55, 0.5, -0.5), (0.05, 0.5, 0.05), BLACK, sub=1)
    m.box((0, 0.1, 0.97), (0.9, 0.4, 0.06), (0.3, 0.3, 0.26), sub=1)
    return m


@model("TankPaint", "Blocky")
def TankBarrel():
    m = Mesh()
    m.prism((0, 0, 0), 0.12, 2.2, (0.7, 0.7, 0.7), axis="z")
    m.box((0, 0, 1.1), (0.32, 0.32, 0.3), GUNMETAL, sub=1)
    return m


@model("DronePaint", "Blocky")
def DroneBody():
    """Drawn in a unit box: the drone's body object is scaled flat."""
    m = Mesh()
    m.box((0, 0, 0), (0.62, 1.0, 0.62), (1, 1, 1))
    m.box((0, 0, 0), (1.0, 0.35, 0.1), (0.7, 0.7, 0.7))
    m.box((0, 0, 0), (0.1, 0.35, 1.0), (0.7, 0.7, 0.7))
    m.box((0, 0.52, 0), (0.4, 0.06, 0.4), YELLOW, sub=1)
    m.box((0, -0.1, 0.315), (0.22, 0.4, 0.02), RED, sub=1)
    for x, z in ((0.48, 0), (-0.48, 0), (0, 0.48), (0, -0.48)):
        m.box((x, 0.3, z), (0.1, 0.4, 0.1), BLACK, sub=1)
    return m


@model("Blocky")
def DroneRotor():
    m = Mesh()
    m.box((0, 0, 0), (0.5, 0.12, 0.05), BLACK)
    m.box((0, 0, 0), (0.05, 0.12, 0.5), BLACK)
    return m


@model("DronePaint", "Blocky")
def DroneGun():
    m = Mesh()
    m.box((0, 0, 0), (0.22, 0.2, 0.22), (0.7, 0.7, 0.7))
    m.box((0, 0, 0.25), (0.06, 0.06, 0.4), BLACK, sub=1)
    return m


@model("HelicopterHull", "HelicopterCanopy")
def HelicopterBody():
    m = Mesh()
    m.box((0, -0.2, 0.2), (2.4, 1.8, 4.6), (1, 1, 1))
    m.box((0, 0.3, -4.2), (0.5, 0.5, 4.2), (0.9, 0.9, 0.9))
    m.box((0, 0.9, -6.1), (0.15, 1.4, 0.8), (0.9, 0.9, 0.9))
    m.box((0, 0.85, 0.2), (0.6, 0.3, 0.8), (0.7, 0.7, 0.7))
    for x in (-0.9, 0.9):
        m.box((x, -1.45, 0.2), (0.12, 0.12, 4.0), (0.5, 0.5, 0.5))
        m.box((x, -1.2, 1.0), (0.08, 0.5, 0.08), (0.5, 0.5, 0.5))
        m.box((x, -1.2, -0.6), (0.08, 0.5, 0.08), (0.5, 0.5, 0.5))
    m.box((0, 0.05, 2.55), (2.0, 1.1, 0.2), (1, 1, 1), sub=1)
    return m


@model("Blocky")
def HelicopterRotor():
    m = Mesh()
    m.box((0, 0, 0), (8.5, 0.06, 0.35), (0.1, 0.1, 0.1))
    m.box((0, 0, 0), (0.35, 0.06, 8.5), (0.1, 0.1, 0.1))
    m.prism((0, -0.15, 0), 0.25, 0.3, GUNMETAL)
    return m


@model("Blocky")
def HelicopterTailRotor():
    m = Mesh()
    m.box((0, 0, 0), (0.05, 1.6, 0.2), (0.1, 0.1, 0.1))
    m.box((0, 0, 0), (0.05, 0.2, 1.6), (0.1, 0.1, 0.1))
    return m


@model("HelicopterHull", "Blocky")
def HelicopterGun():
    m = Mesh()
    m.box((0, 0, 0), (0.5, 0.45, 0.5), (0.8, 0.8, 0.8))
    m.box((0, 0, 0.6), (0.1, 0.1, 0.9), BLACK, sub=1)
    return m


# Pickups, props and projectiles, all vertex-coloured.

@model("Blocky")
def AmmoBox():
    m = Mesh()
    m.box((0, 0, 0), (0.5, 0.3, 0.3), (0.33, 0.4, 0.2))
    m.box((0, 0.02, 0), (0.52, 0.08, 0.32), YELLOW)
    m.box((0, 0.17, 0), (0.2, 0.04, 0.1), BLACK)
    return m


@model("Blocky")
def HealthKit():
    m = Mesh()
    m.box((0, 0, 0), (0.5, 0.4, 0.5), WHITE)
    for size in ((0.36, 0.02, 0.1), (0.1, 0.02, 0.36)):
        m.box((0, 0.205, 0), size, RED)
    for size in ((0.3, 0.1, 0.02), (0.1, 0.3, 0.02)):
        m.box((0, 0, 0.255), size, RED)
        m.box((0, 0, -0.255), size, RED)
    return m


@model("Blocky")
def GunPickup():
    """A rifle lying along x."""
    m = Mesh()
    m.box((0.05, 0, 0), (0.6, 0.12, 0.08), BLACK)
    m.box((0.45, 0.01, 0), (0.3, 0.05, 0.05), GUNMETAL)
    m.box((-0.38, -0.02, 0), (0.3, 0.14, 0.07), WOOD)
    m.box((0.05, -0.1, 0), (0.08, 0.14, 0.06), GUNMETAL)
    return m


@model("Blocky")
def GrenadeCrate():
    m = Mesh()
    m.box((0, 0, 0), (0.6, 0.4, 0.6), (0.25, 0.38, 0.2))
    m.box((0, 0.205, 0), (0.62, 0.04, 0.1), YELLOW)
    for x in (-0.15, 0.15):
        m.box((x, 0.24, 0.15), (0.12, 0.1, 0.12), (0.3, 0.45, 0.22))
    return m


@model("Blocky")
def Coin():
    m = Mesh()
    m.prism((0, 0, 0), 0.3, 0.08, GOLD, axis="z", cap=shade(GOLD, 1.1))
    m.box((0, 0, 0.045), (0.08, 0.3, 0.01), shade(GOLD, 0.75))
    return m


@model("Blocky")
def Barrel():
    m = Mesh()
    m.prism((0, 0, 0), 0.35, 1.1, RED, sides=10, cap=(0.5, 0.08, 0.06))
    for y in (-0.35, 0.35):
        m.prism((0, y, 0), 0.365, 0.06, GUNMETAL, sides=10)
    m.prism((0, 0, 0), 0.36, 0.16, YELLOW, sides=10)
    return m


@model("Blocky")
def MineDisc():
    m = Mesh()
    m.prism((0, -0.025, 0), 0.35, 0.1, (0.25, 0.27, 0.2), sides=10)
    m.prism((0, 0.045, 0), 0.12, 0.05, GUNMETAL, sides=8)
    m.box((0, 0.085, 0), (0.06, 0.03, 0.06), RED)
    return m


@model("Blocky")
def Crate():
    m = Mesh()
    m.box((0, 0, 0), (1, 1, 1), WOOD)
    for y in (-0.45, 0.45):
        for z in (-0.51, 0.51):
            m.box((0, y, z), (1.02, 0.1, 0.02), shade(WOOD, 0.7))
        for x in (-0.51, 0.51):
            m.box((x, y, 0), (0.02, 0.1, 1.02), shade(WOOD, 0.7))
    m.box((0, 0.51, 0), (1.02, 0.02, 0.12), shade(WOOD, 0.7))
    return m


@model("Blocky")
def GrenadeBall():
    m = Mesh()
    m.box((0, 0, 0), (0.14, 0.18, 0.14), (0.25, 0.38, 0.18))
    m.box((0, 0.11, 0), (0.06, 0.05, 0.06), GUNMETAL)
    m.box((0.04, 0.1, 0), (0.02, 0.08, 0.08), STEEL)
    return m


@model("Blocky")
def Shell():
    """A projectile along z: tank shells, launcher rounds."""
    m = Mesh()
    m.box((0, 0, -0.05), (0.2, 0.2, 0.4), (0.7, 0.55, 0.2))
    m.box((0, 0, 0.2), (0.14, 0.14, 0.12), GUNMETAL)
    return m


@model("Blocky")
def Tracer():
    m = Mesh()
    m.box((0, 0, 0), (0.12, 0.12, 0.5), (1.0, 0.85, 0.3))
    return m


@model("BulletMark")
def BulletHole():
    """A scorched square some 12 cm wide lying on the surface it marks (y is the surface's normal);
    its material fades it."""
    m = Mesh()
    m.box((0, 0.002, 0), (0.12, 0.004, 0.12), (0.12, 0.1, 0.08))
    m.box((0, 0.003, 0), (0.06, 0.006, 0.06), (0.03, 0.03, 0.03))
    return m


@model("MuzzleFlash")
def MuzzleFlashStar():
    """A flat star across the barrel's axis (z): drawn unlit, tinted and faded by the weapon."""
    m = Mesh()
    m.box((0, 0, 0), (0.3, 0.3, 0.01), (1.0, 0.95, 0.6))
    m.box((0, 0, 0), (0.6, 0.1, 0.01), (1.0, 0.75, 0.25))
    m.box((0, 0, 0), (0.1, 0.6, 0.01), (1.0, 0.75, 0.25))
    m.box((0, 0, 0.08), (0.05, 0.05, 0.16), (1.0, 0.9, 0.5))
    return m


@model("Glow")
def FireBoltBlock():
    """The fire wand's bolt: a hot core in a cross of flames, flying along -x."""
    m = Mesh()
    m.box((0, 0, 0), (0.22, 0.22, 0.22), (1.0, 0.9, 0.45))
    m.box((0.05, 0, 0), (0.4, 0.12, 0.12), (1.0, 0.5, 0.1))
    m.box((0.05, 0, 0), (0.12, 0.36, 0.12), (1.0, 0.35, 0.05))
    m.box((0.05, 0, 0), (0.12, 0.12, 0.36), (1.0, 0.35, 0.05))
    return m


@model("Blocky")
def Casing():
    """A spent cartridge: a brass stub with a darker base."""
    m = Mesh()
    m.box((0, 0, 0), (0.018, 0.018, 0.05), (0.85, 0.65, 0.2))
    m.box((0, 0, -0.027), (0.022, 0.022, 0.006), (0.55, 0.4, 0.15))
    return m


@model("Blocky")
def Bomb():
    m = Mesh()
    m.box((0, 0, 0), (0.35, 0.35, 0.7), (0.2, 0.22, 0.2))
    m.box((0, 0, -0.45), (0.4, 0.05, 0.2), GUNMETAL)
    m.box((0, 0, -0.45), (0.05, 0.4, 0.2), GUNMETAL)
    m.box((0, 0, 0.36), (0.2, 0.2, 0.04), YELLOW)
    return m


@model("Blocky")
def FireOrb():
    m = Mesh()
    m.box((0, 0, 0), (0.3, 0.3, 0.3), ORANGE)
    m.box((0, 0, 0), (0.2, 0.38, 0.2), YELLOW)
    m.box((0, 0, 0), (0.38, 0.2, 0.2), (1.0, 0.3, 0.05))
    return m


@model("CubeGold")
def PickupCube():
    m = Mesh()
    m.box((0, 0, 0), (1, 1, 1), (1, 1, 1))
    return m


@model("CubeGold")
def SmallCube():
    m = Mesh()
    m.box((0, 0, 0), (0.2, 0.2, 0.2), (1, 1, 1))
    return m


@model("Blocky")
def Arrow():
    """Points down -y, for pointing at things from above."""
    m = Mesh()
    m.box((0, 0.25, 0), (0.12, 0.4, 0.12), YELLOW)
    m.box((0, 0.0, 0), (0.3, 0.1, 0.12), YELLOW)
    m.box((0, -0.08, 0), (0.18, 0.08, 0.12), ORANGE)
    m.box((0, -0.14, 0), (0.06, 0.05, 0.12), ORANGE)
    return m


@model("Blocky")
def Apple():
    m = Mesh()
    m.box((0, 0, 0), (0.4, 0.4, 0.4), (0.85, 0.15, 0.1))
    m.box((0, 0.24, 0), (0.04, 0.1, 0.04), (0.4, 0.25, 0.1))
    m.box((0.06, 0.24, 0), (0.1, 0.03, 0.06), (0.3, 0.7, 0.2))
    return m


@model("Water")
def WaterPlane():
    m = Mesh()
    m.box((0, 0, 0), (1, 0.02, 1), (1, 1, 1))
    return m


# The player's weapons in view: the camera looks along +z; the grip is at the origin.

def _gun(length, body, barrel, stock=None, mag=None, extra=()):
    m = Mesh()
    m.box((0, 0.02, length * 0.2), (0.07, 0.1, length * 0.6), body)
    m.box((0, 0.04, length * 0.6), (0.035, 0.035, length * 0.45), barrel)
    m.box((0, -0.07, 0.0), (0.05, 0.13, 0.06), body)
    if stock:
        m.box((0, 0.0, -length * 0.2), (0.055, 0.09, length * 0.3), stock)
    if mag:
        m.box((0, -0.09, length * 0.22), (0.045, mag, 0.06), GUNMETAL)
    for center, size, color in extra:
        m.box(center, size, color)
    return m


@model("Blocky")
def ViewPistol():
    return _gun(0.3, GUNMETAL, BLACK, extra=[((0, 0.08, 0.1), (0.02, 0.02, 0.02), WHITE)])


@model("Blocky")
def ViewRifle():
    return _gun(0.75, BLACK, GUNMETAL, stock=BLACK, mag=0.18,
                extra=[((0, 0.11, 0.15), (0.03, 0.05, 0.2), GUNMETAL),
                       ((0, 0.03, 0.45), (0.08, 0.08, 0.2), (0.3, 0.32, 0.25))])


@model("Blocky")
def ViewSmg():
    return _gun(0.5, (0.16, 0.17, 0.2), BLACK, stock=GUNMETAL, mag=0.22)


@model("Blocky")
def ViewShotgun():
    return _gun(0.85, WOOD, GUNMETAL, stock=WOOD,
                extra=[((0, -0.02, 0.4), (0.06, 0.06, 0.3), shade(WOOD, 0.8))])


@model("Blocky")
def ViewMachete():
    m = Mesh()
    m.box((0, 0, 0), (0.04, 0.05, 0.15), (0.15, 0.1, 0.06))
    m.box((0, 0.0, 0.09), (0.08, 0.07, 0.02), GUNMETAL)
    m.box((0, 0.02, 0.36), (0.01, 0.09, 0.5), STEEL)
    return m


@model("Blocky")
def ViewWand():
    m = Mesh()
    m.box((0, 0, 0.15), (0.04, 0.04, 0.5), (0.4, 0.22, 0.1))
    m.box((0, 0, 0.43), (0.09, 0.09, 0.09), ORANGE)
    m.box((0, 0, 0.43), (0.05, 0.12, 0.05), YELLOW)
    return m


@model("Blocky")
def ViewFists():
    m = Mesh()
    for x in (-0.2, 0.2):
        m.box((x, -0.06, 0), (0.07, 0.07, 0.08), SKIN)
        m.box((x, -0.06, -0.12), (0.06, 0.06, 0.16), (0.36, 0.47, 0.22))
    return m


def write_all():
    for name, (build, _) in sorted(MODELS.items()):
        build().write(name)
    return sorted(MODELS)


def materials_of(name):
    return MODELS[name][1]

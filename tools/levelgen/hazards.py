"""What a mission level holds besides its walls and enemies: the floor with its hollows, water to
swim, a tower with a ladder and a ledge, ember strips, a pit, food and drink, the hand grenades and
their boxes, and the traps that keep enemies hidden until the player comes.

Positions are (x, z) on the floor unless a height is given; each helper returns the id of the root
object it adds."""
from . import widgets as w
from .pickups import ammo_pickup, damage_zone, grenade_box, instant_death, ladder, water_pool

POOL_DEPTH = 1.5
PIT_DEPTH = 6.0


def floor(s, hx, hz, holes=()):
    """The floor of an arena with x in [-hx, hx] and z in [-hz, hz], one box thick below 0, leaving out
    each hole (centre x, centre z, size x, size z). Holes must not share a stretch of z. The first
    piece is "Floor"; every piece stays on the default layer, as the one floor did."""
    x0, x1, z0, z1 = -hx - 1, hx + 1, -hz - 1, hz + 1
    pieces = []
    z = z0
    for cx, cz, sx, sz in sorted(holes, key=lambda h: h[1]):
        lo, hi = cz - sz / 2, cz + sz / 2
        pieces.append((x0, x1, z, lo))
        pieces.append((x0, cx - sx / 2, lo, hi))
        pieces.append((cx + sx / 2, x1, lo, hi))
        z = hi
    pieces.append((x0, x1, z, z1))
    ids = []
    for i, (a, b, c, d) in enumerate(p for p in pieces if p[1] - p[0] > 0.01 and p[3] - p[2] > 0.01):
        name = "Floor" if i == 0 else "Floor%d" % (i + 1)
        ids.append(s.add(name, [s.comp("BoxCollider", {"size": [round(b - a, 3), 1, round(d - c, 3)]})],
                         (round((a + b) / 2, 3), -0.5, round((c + d) / 2, 3)), layer="Default", kind="floor"))
    return ids


def static_box(s, name, centre, size, parent=None):
    return s.add(name, [s.comp("BoxCollider", {"size": list(size)}), s.comp("MeshRenderer")], centre, parent,
                 layer="Static", kind="wall")


def pool(s, name, at, size=(8, 8)):
    """Water in a hollow of the floor (leave the hole out of `floor`): its surface is level with the
    floor, a player walking off the edge drops in and swims; two steps at the north end lead out."""
    x, z = at
    sx, sz = size
    static_box(s, name + " Bottom", (x, -POOL_DEPTH - 0.5, z), (sx, 1, sz))
    for i, top in enumerate([-1.0, -0.5]):
        depth = 1.2 - 0.6 * i
        static_box(s, "%s Step%d" % (name, i + 1), (x, (top - POOL_DEPTH) / 2, z + sz / 2 - 0.6 - depth / 2),
                   (sx, top + POOL_DEPTH, depth))
    return water_pool(s, name, (x, -POOL_DEPTH / 2, z), (sx, POOL_DEPTH, sz))


def pit(s, name, at, size=(4, 4)):
    """A hole in the floor (leave it out of `floor`) whose bottom kills at once whatever falls in."""
    x, z = at
    sx, sz = size
    static_box(s, name + " Bottom", (x, -PIT_DEPTH - 0.5, z), (sx, 1, sz))
    return instant_death(s, name, (x, -PIT_DEPTH + 0.5, z), (sx, 1, sz))


def tower(s, name, at, height=4.0, reward=None):
    """A lookout: a platform reached by a ladder on its south face, with `reward` (a callable taking
    the scene, a name and a position) on top, and beside it a crate whose ledge pulls a jumping player
    up; the ledge re-arms when something steps onto the crate's foot."""
    x, z = at
    top = static_box(s, name, (x, height / 2, z), (4, height, 4))
    ladder_volume = ladder(s, name + " Ladder", (x, 0, z - 2.4), height)
    if reward:
        reward(s, name + " Cache", (x, height + 0.15, z))
    static_box(s, name + " Crate", (x - 3.5, 0.9, z), (2, 1.8, 2))
    edge = s.comp("BoxCollider", {"isTrigger": True, "size": [0.8, 0.6, 2]}, True)
    s.add(name + " Ledge", [edge, s.comp("EdgeClimbTrigger", {"upwardPullForce": 0.3})], (x - 4.8, 1.6, z))
    s.add(name + " Ledge Rearm", [s.comp("BoxCollider", {"isTrigger": True, "size": [1.2, 0.4, 2]}),
                                 s.comp("EdgeClimbTriggerActivate", {"triggerToActivate": edge["id"]})],
          (x - 5.2, 0.2, z))
    return ladder_volume


def lift(s, name, at, height=4.0, width=1.6):
    """A lift in the slot between a lookout and the wall, riding between the ground and the
    lookout's top `height`, and a raft in the open north of it that slides back and forth
    diagonally between two marks. (x, z) `at` is the lift's foot. A player caught under the coming
    down lift is crushed; one riding it is not."""
    x, z = at
    bottom = s.add(name + " Bottom", [], (x, 0.15, z))
    car = s.add(name, [s.comp("BoxCollider", {"size": [width, 0.3, 3]}), s.comp("MeshRenderer"),
                       s.comp("MovingElevator", {"pointB": {"id": bottom, "type": "Transform"}, "speed": 0.03})],
                (x, height - 0.15, z), layer="Static", kind="platform")
    # Just under the car and a little narrower, so brushing past its edge is not a crush; at the
    # ground it sinks into the floor.
    s.add(name + " Crush", [s.comp("BoxCollider", {"isTrigger": True, "size": [width - 0.2, 0.3, 2.8]}),
                            s.comp("ElevatorCrushCollider", {"squishSnd": {"resource": "Squish"}})],
          (0, -0.3, 0), car)
    ends = [s.add(name + " Raft End%d" % (i + 1), [], (x - 5 + 3 * i, 0.15, z + 5 + 2 * i)) for i in range(2)]
    s.add(name + " Raft", [s.comp("BoxCollider", {"size": [2, 0.3, 2]}), s.comp("MeshRenderer"),
                           s.comp("MovingPlatform", {"pointA": {"id": ends[0], "type": "Transform"},
                                                     "pointB": {"id": ends[1], "type": "Transform"}, "speed": 0.02})],
          (x - 5, 0.15, z + 6), layer="Static", kind="platform")
    return car


def embers(s, name, at, size=(3, 3)):
    """Smouldering ground: a damage volume that burns the player and the guards walking through it."""
    x, z = at
    return damage_zone(s, name, (x, 1, z), (size[0], 2, size[1]), damage=5, delay=1.75)


def food(s, name, at):
    """A ration and a flask beside each other, taken with the use button."""
    x, z = at
    for kind, dx in [("FoodPickup", 0), ("DrinkPickup", 0.8)]:
        s.add("%s %s" % (name, "Ration" if kind == "FoodPickup" else "Flask"),
              [s.comp("BoxCollider", {"size": [0.4, 0.3, 0.4]}), s.comp("MeshRenderer"), s.comp(kind)],
              (x + dx, 0.15, z), tag="Usable", kind="crate")


def grenades(s, boxes, launcher_grenades=2):
    """The hand grenades: the HUD's grenade button on a canvas of the level with the count beside it,
    and a grenade box at each (x, z) of `boxes`. Returns the button's id."""
    # Left of the HUD's reload button, clear of the right thumb's other controls.
    # At the interface root's order, drawn after it: over the HUD's pads, as a control of the HUD.
    canvas = w.canvas(s, "GrenadeCanvas", sorting=1)
    count = s.comp("Text", {"text": str(launcher_grenades), "raycastTarget": False}, True)
    w.group(s, "GrenadeCount", canvas, [count], (-660, 350), (80, 60), "bottom_right", stretch=False)
    launcher = s.comp("BlockyGranadeLauncher", {"granadePrefab": {"prefab": "Grenade"}, "granades": launcher_grenades,
                                                "numberOfGranades": count["id"]}, True)
    button = w.button(s, "GrenadeButton", canvas, (-480, 300), (160, 160), "bottom_right", sprite="ControlGrenade",
                      on_click=[w.bind(launcher["id"], "LaunchGranade")],
                      components=[s.comp("AudioSource", {"playOnAwake": False}), launcher])
    for i, (x, z) in enumerate(boxes):
        grenade_box(s, "GrenadeBox%d" % (i + 1), (x, 0.2, z))
    return button


def hidden_squad(s, name, trigger_at, width, npcs):
    """A trap across the arena at z `trigger_at`: the soldiers `npcs` (object ids) wait switched off
    until the player walks through it. Place it after the enemies, so the container wires them to
    the player before the trap switches them off."""
    # On the layer shots pass through: a soldier standing in it is not shielded by it.
    return s.add(name, [s.comp("BoxCollider", {"isTrigger": True, "size": [width, 3, 2]}),
                        s.comp("MonsterTrigger", {"npcsToTrigger": list(npcs)})], (0, 1.5, trigger_at),
                 layer="Ignore Raycast")


def supply_trap(s, name, at, weapon, rounds, npcs, parent=None):
    """A supply crate with ammunition that only the use button takes; taking it wakes `npcs`."""
    x, z = at
    crate = s.add(name, [s.comp("MonsterItemTrap", {"npcsToTrigger": list(npcs)})], (x, 0, z), parent)
    ammo_pickup(s, name + " Ammo", (0, 0.15, 0), weapon, rounds, use_only=True, parent=crate)
    return crate

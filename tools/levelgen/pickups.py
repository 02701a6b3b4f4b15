"""Pickups, grenades, water, ladders and hazard volumes placed by the level generators.

Every helper takes the Scene, a name and a position and returns the id of the root object it adds.
"""


def _trigger_box(s, size, center=None):
    fields = {"isTrigger": True, "size": list(size)}
    if center is not None:
        fields["center"] = list(center)
    return s.comp("BoxCollider", fields)


def ammo_pickup(s, name, position, weapon, rounds, use_only=False, newer=True, parent=None):
    """Ammunition for `weapon`: a trigger taken by touch (and with the use button); `use_only` makes it
    a solid box that only the use button takes."""
    kind = "AmmoPickupC17" if newer else "AmmoPickup"
    box = s.comp("BoxCollider", {"size": [0.5, 0.3, 0.3], "isTrigger": not use_only})
    return s.add(name, [box, s.comp("MeshRenderer"),
                        s.comp(kind, {"weaponID": weapon, "ammoToAdd": rounds})],
                 position, parent, tag="Usable")


def health_pickup(s, name, position, health=25, parent=None):
    """A health pack, solid: walking into it or using it heals."""
    return s.add(name, [s.comp("BoxCollider", {"size": [0.5, 0.4, 0.5]}), s.comp("MeshRenderer"),
                        s.comp("HealthPickup", {"healthToAdd": health})],
                 position, parent, tag="Usable")


def weapon_pickup(s, name, position, weapon, newer=True):
    """A weapon lying on the ground (touch takes the newer kind always, the older from the empty
    hand; the use button takes both)."""
    kind = "WeaponPickupC17" if newer else "WeaponPickup"
    return s.add(name, [s.comp("BoxCollider", {"size": [1.0, 0.3, 0.4], "isTrigger": True}),
                        s.comp("MeshRenderer"), s.comp(kind, {"weaponID": weapon})],
                 position, tag="Usable")


def grenade_box(s, name, position, grenades=3):
    """A box of hand grenades, solid: the player's touch adds them to the launcher's count."""
    return s.add(name, [s.comp("BoxCollider", {"size": [0.6, 0.4, 0.6]}), s.comp("MeshRenderer"),
                        s.comp("AudioSource", {"playOnAwake": False, "clip": {"resource": "GrenadeBox"}}),
                        s.comp("AmmoGranadeController", {"granades": grenades})],
                 position)


def gold(s, name, position, value=1):
    """A gold coin: walking through it adds `value` to the gold balance."""
    return s.add(name, [s.comp("SphereCollider", {"radius": 0.4, "isTrigger": True}), s.comp("MeshRenderer"),
                        s.comp("AudioSource", {"playOnAwake": False}),
                        s.comp("_GoldPickup", {"GoldSound": {"resource": "GoldPickup"}, "GoldValue": value})],
                 position)


def heal_zone(s, name, position, size=(3, 2, 3), limit=50):
    return s.add(name, [_trigger_box(s, size), s.comp("HealZone", {"limit": limit})], position)


def damage_zone(s, name, position, size=(3, 2, 3), damage=1, delay=1.75):
    return s.add(name, [_trigger_box(s, size), s.comp("DamageZone", {"damage": damage, "delay": delay})], position)


def instant_death(s, name, position, size=(4, 1, 4)):
    return s.add(name, [_trigger_box(s, size), s.comp("InstantDeathCollider")], position)


def water_pool(s, name, position, size=(8, 4, 8)):
    """Water: a volume whose top is the surface (at `position`.y + size.y / 2) and the surface plane
    that flips when seen from below. Set it into a hollow of the level, or on the ground for a test
    pool that the player drops into. Returns the water volume's id."""
    x, y, z = position
    plane = s.add(name + " Surface", [s.comp("MeshRenderer")], (x, y + size[1] / 2, z))
    return s.add(name, [_trigger_box(s, size),
                        s.comp("WaterZone", {"waterPlane": {"id": plane, "type": "Transform"},
                                             "underwaterFogEnabled": True})],
                 position)


def ladder(s, name, position, height=6):
    """A wall to climb, facing -z, with the ladder volume in front of it. Returns the volume's id."""
    x, y, z = position
    s.add(name + " Wall", [s.comp("BoxCollider", {"size": [2, height, 0.4]})], (x, y + height / 2, z + 0.4))
    s.add(name + " Top", [s.comp("BoxCollider", {"size": [2, 0.4, 3]})], (x, y + height - 0.2, z + 2.0))
    return s.add(name, [_trigger_box(s, (1.6, height, 0.8)), s.comp("Ladder")], (x, y + height / 2, z - 0.2))


def grenade_launcher(s, owner, label=None, grenades=3):
    """The hand-grenade button's component on `owner` (the UI root, say), throwing copies of the
    Grenade template."""
    fields = {"granadePrefab": {"prefab": "Grenade"}, "granades": grenades}
    if label is not None:
        fields["numberOfGranades"] = label
    obj = s.find(owner)
    obj.setdefault("components", []).extend([
        s.comp("AudioSource", {"playOnAwake": False}),
        s.comp("BlockyGranadeLauncher", fields)])
    return owner

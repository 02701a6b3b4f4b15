"""Ammunition and health packs laid along a mission level's walking route, so its enemies can be
cleared with the weapons the player starts with."""
from .pickups import ammo_pickup, health_pickup

# The guns every level starts with, in turn, with a clip or two each: enough to refill what a
# fight empties (rounds for a gun not carried would only be banked).
ROUNDS = [("M1911", 24), ("MP5", 60), ("M4", 60)]
AMMO_Y = 0.15  # half the ammo box's height: it rests on the floor
HEALTH_Y = 0.2


def supplies(s, ammo_spots, health_spots):
    """Ammunition at each (x, z) of `ammo_spots`, the weapons taken in turn, and a health pack at
    each (x, z) of `health_spots`."""
    # The level's balance finds them under these two parents.
    ammo, health = supply_parents(s)
    for i, (x, z) in enumerate(ammo_spots):
        weapon, rounds = ROUNDS[i % len(ROUNDS)]
        ammo_pickup(s, "AmmoPickup%d" % (i + 1), (x, AMMO_Y, z), weapon, rounds, parent=ammo)
    for i, (x, z) in enumerate(health_spots):
        health_pickup(s, "HealthPickup%d" % (i + 1), (x, HEALTH_Y, z), parent=health)


def supply_parents(s):
    """The "Ammo Pickups" and "Health Pickups" parents, made once per scene."""
    found = [next((o["id"] for o in s.objects if o["name"] == n and "parent" not in o), None)
             for n in ("Ammo Pickups", "Health Pickups")]
    return [f if f is not None else s.add(n) for f, n in zip(found, ("Ammo Pickups", "Health Pickups"))]

"""The ground every arena level starts from: the locator, its boxes, the player and the cube manager."""
from .dress import box_kind
from .player import player


def arena(s, boxes, player_feet):
    """Adds the locator, the boxes (name, centre, size; all but "Floor" static), the player and the
    cube manager with its pool."""
    s.add("Locator", [s.comp("Locator")])
    for name, centre, size in boxes:
        s.add(name, [s.comp("BoxCollider", {"size": list(size)})], centre,
              layer="Static" if name != "Floor" else "Default", kind=box_kind(name))
    player(s, player_feet)
    cube_manager(s)


def cube_manager(s):
    """The cube pickups' manager with its pool and the sounds of a pickup and of a burst."""
    pool = s.add("CubePool")
    return s.add("CubePickupManager", [
        s.comp("AudioSource", {"playOnAwake": False}),
        s.comp("CubePickupManager", {"poolTransform": pool, "CubePrefab": {"prefab": "EnemyCube"},
                                     "pickupSound": {"resource": "CubePickup"},
                                     "explosionSound": {"resource": "CubeBurst"}})])

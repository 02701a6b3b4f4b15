"""What each mission level fields, in one place: the level generators place it and the level road's
targets (the maps' mission panel) count it from here.

A level's counted enemies are the ones its enemy container holds and the player's weapons can kill:
navigation-mesh soldiers (some with bows), spider-bots, tanks, drones and helicopters, the squads a
trap keeps hidden until the player comes, and the copies its spawner makes before it runs dry. The
legacy guards stand outside the container: only grenades, blasts and hazard volumes hurt them."""

# Level1: the soldiers, the runners that make for the goal instead of the player, the spawner's copies
# once the player is past the wall, the guards.
LEVEL1 = dict(soldiers=[(-6, 0, 18), (4, 0, 26), (-9, 0, 28)], runners=[(2, 0, 32)], reinforcements=2, guards=1)

# Level2: spider-bots behind the cover, a tank in the north.
LEVEL2 = dict(spiders=[(-10, 0, -7), (10, 0, -7), (0, 0, -2)], tanks=[(0, 0, 20)])

# The arena levels, written from one line each: half-width and half-length, rows of dividing walls
# (each with a gap on alternating sides), cover boxes, the counted enemies by family, the guards and
# what else the player meets there. They grow in size and enemies; each new thing turns up first
# where there is room to learn it, and each stays winnable with the weapons the player has by then.
#   hidden   soldiers that wait, switched off, until the player walks through the trap past the
#            last wall (they count from the start)
#   ambush   spider-bots that a supply crate's use wakes (outside the count: the price of the crate)
#   features pool (water with a ramp out), tower (ladder up, ledge climb down), embers (a damage
#            strip the guards walk through), pit (instant death), food (food and drink), lift (a
#            lift beside the tower and a sliding raft)
ARENAS = [
    ("Level3", dict(half=(16, 40), dividers=1, cover=6, enemies={"base": 5}, guards=1,
                    features=["tower", "food", "lift"])),
    ("Level4", dict(half=(18, 45), dividers=2, cover=8, enemies={"base": 5, "archer": 1, "spider": 2}, guards=1,
                    features=["pool"])),
    ("Level5", dict(half=(20, 50), dividers=2, cover=10, enemies={"base": 5, "spider": 2, "helicopter": 1},
                    guards=2, features=["embers", "food"])),
    ("Level6", dict(half=(22, 55), dividers=3, cover=12, enemies={"base": 6, "archer": 1, "tank": 1}, guards=2,
                    features=["pit", "tower"])),
    ("LevelExt-1", dict(half=(24, 60), dividers=3, cover=12, enemies={"base": 6, "archer": 2, "spider": 3},
                        hidden=2, guards=2, features=["pool", "food"])),
    ("LevelExt-2", dict(half=(26, 65), dividers=3, cover=14, enemies={"base": 7, "archer": 2, "drone": 1},
                        guards=2, ambush=2, features=["embers", "tower"])),
    ("LevelExt-3", dict(half=(28, 70), dividers=4, cover=14,
                        enemies={"base": 7, "archer": 2, "spider": 2, "tank": 1, "helicopter": 1},
                        hidden=2, guards=3, features=["pit", "food"])),
    ("LevelExt-4", dict(half=(30, 75), dividers=4, cover=16, enemies={"base": 8, "archer": 2, "drone": 2},
                        guards=3, ambush=2, features=["pool", "embers"])),
    ("LevelExt-5", dict(half=(32, 80), dividers=4, cover=18,
                        enemies={"base": 8, "archer": 3, "spider": 3, "drone": 1},
                        hidden=3, guards=3, features=["tower", "pit", "food"])),
    ("LevelExt-6", dict(half=(34, 90), dividers=5, cover=20,
                        enemies={"base": 9, "archer": 3, "spider": 3, "tank": 1, "drone": 1, "helicopter": 1},
                        hidden=3, guards=4, ambush=2, features=["pool", "embers", "pit", "tower", "food"])),
]

# Mission names by level slot (level number - 1).
NAMES = ["Level1", "Level2"] + [name for name, _ in ARENAS]


def counted(name):
    """The enemies the player defeats to end the level `name`."""
    if name == "Level1":
        return len(LEVEL1["soldiers"]) + len(LEVEL1["runners"]) + LEVEL1["reinforcements"]
    if name == "Level2":
        return len(LEVEL2["spiders"]) + len(LEVEL2["tanks"])
    d = dict(ARENAS)[name]
    return sum(d["enemies"].values()) + d.get("hidden", 0)

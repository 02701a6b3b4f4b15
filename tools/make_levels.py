#!/usr/bin/env python3
"""Writes the level road's scenes from the compact descriptions below: the two level-select maps,
the result screen's scene and the mission levels Level3..Level6 and LevelExt-1..LevelExt-6.
Run from the repository root: tools/make_levels.py (the output is committed)."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.arena import cube_manager  # noqa: E402
from levelgen.enemies import base_enemy, legacy_soldier  # noqa: E402
from levelgen.families import spider, tank  # noqa: E402
from make_drone_range import drone  # noqa: E402
from levelgen.flow import launch_object, level_flow  # noqa: E402
from levelgen.player import player  # noqa: E402
from levelgen.survival import survival_button  # noqa: E402
from levelgen.dress import box_kind  # noqa: E402
from levelgen.supplies import supplies  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_levels.py"


def place_base(s, name, feet, container, level):
    base_enemy(s, name, feet, container)


def place_legacy(s, name, feet, container, level):
    x, y, z = feet
    loop = [(x, y, z), (x, y, z + 8), (x + 8, y, z + 8), (x + 8, y, z)]
    ids = [s.add("%sWaypoint%d" % (name, i + 1),
                 [s.comp("AutoWayPoint", {"waypointGroup": level["group"], "waypointNumber": i + 1})], p)
           for i, p in enumerate(loop)]
    level["group"] += 1
    legacy_soldier(s, name, feet, ids[0], container)


def place_spider(s, name, feet, container, level):
    spider(s, name, feet, container)


def place_tank(s, name, feet, container, level):
    """A tank patrolling a square around where it stands."""
    x, y, z = feet
    route = s.add(name + "Route")
    points = [s.add("%sWaypoint%d" % (name, i + 1), [], p, route)
              for i, p in enumerate([(x - 5, y, z - 4), (x + 5, y, z - 4), (x + 5, y, z + 4), (x - 5, y, z + 4)])]
    tank(s, name, feet, points, container)


def place_drone(s, name, feet, container, level):
    """A drone patrolling above the walls, between two points along the arena."""
    x, _, z = feet
    points = [s.add("%sPatrol%d" % (name, i + 1), [], p) for i, p in enumerate([(x, 6, z - 12), (x, 6, z + 12)])]
    drone(s, name, (x, 6, z), container, patrol=points)


# Enemy families by the name the level descriptions use; a new family is one line here.
FAMILIES = {
    "base": place_base,
    "legacy": place_legacy,
    "spider": place_spider,
    "tank": place_tank,
    "drone": place_drone,
}

# Each mission level: arena half-width and half-length, rows of dividing walls (each with a gap
# on alternating sides), cover boxes, and the enemies by family. They grow in size and enemies.
# The later levels mix in spider-bots, tanks and drones, a few at a time, so each stays winnable
# with the weapons the player has by then.
LEVELS = [
    ("Level3", dict(half=(16, 40), dividers=1, cover=6, enemies={"base": 5, "legacy": 1})),
    ("Level4", dict(half=(18, 45), dividers=2, cover=8, enemies={"base": 6, "legacy": 1, "spider": 2})),
    ("Level5", dict(half=(20, 50), dividers=2, cover=10, enemies={"base": 6, "legacy": 2, "spider": 2})),
    ("Level6", dict(half=(22, 55), dividers=3, cover=12, enemies={"base": 7, "legacy": 2, "tank": 1})),
    ("LevelExt-1", dict(half=(24, 60), dividers=3, cover=12, enemies={"base": 8, "legacy": 2, "spider": 3})),
    ("LevelExt-2", dict(half=(26, 65), dividers=3, cover=14, enemies={"base": 9, "legacy": 2, "drone": 1})),
    ("LevelExt-3", dict(half=(28, 70), dividers=4, cover=14,
                        enemies={"base": 9, "legacy": 3, "spider": 2, "tank": 1})),
    ("LevelExt-4", dict(half=(30, 75), dividers=4, cover=16, enemies={"base": 10, "legacy": 3, "drone": 2})),
    ("LevelExt-5", dict(half=(32, 80), dividers=4, cover=18,
                        enemies={"base": 11, "legacy": 3, "spider": 3, "drone": 1})),
    ("LevelExt-6", dict(half=(34, 90), dividers=5, cover=20,
                        enemies={"base": 12, "legacy": 4, "spider": 3, "tank": 1, "drone": 1})),
]
WALL_H = 3.0


def new_scene():
    s = Scene()
    s.tool = TOOL
    return s


def mission(name, d):
    """A walled arena: the player in the south, dividing walls with gaps, cover, and the enemies
    spread over the northern two thirds."""
    rnd = random.Random(name)
    hx, hz = d["half"]
    s = new_scene()
    s.add("Locator", [s.comp("Locator")])
    boxes = [
        ("Floor", (0, -0.5, 0), (2 * hx + 2, 1, 2 * hz + 2)),
        ("WallNorth", (0, WALL_H / 2, hz + 0.5), (2 * hx + 2, WALL_H, 1)),
        ("WallSouth", (0, WALL_H / 2, -hz - 0.5), (2 * hx + 2, WALL_H, 1)),
        ("WallEast", (hx + 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * hz + 2)),
        ("WallWest", (-hx - 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * hz + 2)),
    ]
    gap = 6.0
    dividers = []
    for i in range(d["dividers"]):
        z = -hz / 3 + (i + 1) * (4 * hz / 3) / (d["dividers"] + 1)
        width = 2 * hx - gap
        x = gap / 2 if i % 2 == 0 else -gap / 2
        boxes.append(("Divider%d" % (i + 1), (x, WALL_H / 2, round(z, 2)), (width, WALL_H, 1)))
        dividers.append(z)
    for i in range(d["cover"]):
        x = rnd.uniform(-hx + 3, hx - 3)
        z = rnd.uniform(-hz + 10, hz - 3)
        size = (rnd.choice([1, 2, 3]), 1.2, rnd.choice([1, 2]))
        boxes.append(("Cover%d" % (i + 1), (round(x, 2), 0.6, round(z, 2)), size))
    for box_name, centre, size in boxes:
        s.add(box_name, [s.comp("BoxCollider", {"size": list(size)})], centre,
              layer="Static" if box_name != "Floor" else "Default", kind=box_kind(box_name))
    player(s, (0, 0, -hz + 5))
    cube_manager(s)
    s.add("OffScreenIndicator", [s.comp("OffScreenIndicator")])
    container = s.add("Enemies", [s.comp("EnemyManager")])
    level = {"group": 1}
    n = 0
    for family, count in d["enemies"].items():
        for _ in range(count):
            n += 1
            feet = (round(rnd.uniform(-hx + 3, hx - 11), 2), 0, round(rnd.uniform(-hz / 3 + 4, hz - 11), 2))
            FAMILIES[family](s, "%s%d" % (family.capitalize(), n), feet, container, level)
    s.add("FallCatcher", [s.comp("BoxCollider", {"size": [4 * hx, 2, 4 * hz], "isTrigger": True}), s.comp("Death")],
          (0, -20, 0))
    level_flow(s, name)
    # Ammunition beside the start, at each divider's gap and at the far end, along the side walls
    # where no cover stands; health at the start and past the first gap.
    edge = hx - 1
    gaps = [(-edge if i % 2 == 0 else edge, round(z - 2, 2)) for i, z in enumerate(dividers)]
    supplies(s, [(-3, -hz + 8), (3, -hz + 8)] + gaps + [(edge, hz - 2), (-edge, hz - 2)],
             [(0, -hz + 2.5), (gaps[0][0], gaps[0][1] + 4)])
    return s


def label(s, name, parent, value="", active=True):
    """A text object; returns the Text component's id."""
    t = s.comp("Text", {"text": value}, True)
    s.add(name, [t], None, parent, active=active)
    return t["id"]


def button(s, name, parent, target, method, argument=None):
    binding = {"target": target, "method": method}
    if argument is not None:
        binding["argument"] = argument
    return s.add(name, [s.comp("Image"), s.comp("Button", {"onClick": [binding]})], None, parent)


def level_map(second):
    """A level-select map: six platforms, their stars and unlock animations, the mission panel with
    the difficulty row and the start button, and the map's own buttons."""
    s = new_scene()
    launch_object(s)
    s.add("Main Camera", [s.comp("Camera")], (0, 20, -30), tag="MainCamera", rotation=[35, 0, 0])
    manager = s.comp("NewLevelSelectManager", None, True)
    selection = s.comp("LevelSelectionManager", None, True)
    map_obj = s.add("LevelSelectManager", [])
    canvas = s.add("Canvas", [s.comp("Canvas")])
    platforms, colliders, stars, unlocks = [], [], {}, []
    for p in range(1, 7):
        collider = s.comp("BoxCollider", {"size": [4, 1, 4]}, True)
        # Level 1 is open by scene data; its key is never written.
        chosen = s.comp("LevelSelected", {"level": p, "isLocked": second or p > 1}, True)
        pid = s.add("Platform%d" % p, [collider, chosen], ((p - 3.5) * 8, 0, (p % 2) * 6), kind="platform")
        platforms.append(chosen["id"])
        colliders.append(collider["id"])
        stars["starsLevel%d" % p] = []
        for k in range(3):
            img = s.comp("Image", None, True)
            s.add("Star%d" % (k + 1), [img], (k - 1, 2, 0), pid)
            stars["starsLevel%d" % p].append(img["id"])
    count = 12 if second else 6
    for i in range(count):
        unlocks.append(s.add("UnlockAnimation%d" % i, [], None, map_obj, active=False))
    panel = s.add("MissionInfo", [], None, canvas)
    info = s.comp("LevelInfoManager", None, True)
    difficulty_row = s.add("Difficulty", [], None, panel)
    diff_buttons = []
    for i, (mode, method) in enumerate([("Easy", "SelectEasyMode"), ("Medium", "SelectMediumMode"),
                                        ("Hard", "SelectHardMode")]):
        diff_buttons.append(s.add(mode + "Button", [s.comp("Image"), s.comp("Outline"),
                                                    s.comp("Button", {"onClick": [{"target": manager["id"],
                                                                                   "method": method}]})],
                                  None, difficulty_row))
    start = button(s, "StartButton", panel, manager["id"], "StartLevel")
    names = ["Outpost", "Quarry", "Depot", "Foundry", "Harbour", "Citadel",
             "Ridge", "Canal", "Silo", "Bastion", "Causeway", "Stronghold"]
    info["fields"] = {
        "levelNameTxt": label(s, "LevelName", panel), "missionDescriptionTxt": label(s, "Mission", panel),
        "permanentWeaponTxt": label(s, "PermanentWeapon", panel), "levelsNameList": names,
        "difficulty": difficulty_row, "nextBtn": start,
    }
    s.find(panel)["components"] = [info]
    button(s, "CloseButton", canvas, manager["id"], "CloseInfoCanvas")
    button(s, "NextButton", canvas, manager["id"], "NextLevel")
    button(s, "PreviousButton", canvas, manager["id"], "PreviousLevel")
    button(s, "MenuButton", canvas, manager["id"], "BackToMenu")
    button(s, "OtherMapButton", canvas, manager["id"], "ChangeLevelSelectScreen", 0 if second else 1)
    manager["fields"] = dict({
        "isSecondLevelSelect": second, "platformsCollider": colliders, "levelInfoManager": info["id"],
        "levelsInScene": platforms, "unlockedAnimations": unlocks, "difficultyButtons": diff_buttons,
        "earnedCubes": label(s, "EarnedCubes", canvas), "timeToStartNewAnimation": 0.5,
    }, **stars)
    selection["fields"] = {"levelSelectedList": platforms}
    s.find(map_obj)["components"] = [manager, selection]
    s.add("Leaderboards", [s.comp("LeaderboardUserDataManager", {"timeToRefresh": 30})])
    survival_button(s, canvas)
    return s


def score_scene():
    """The result screen laid over a level: the score copy and the screen with its texts and stars."""
    s = new_scene()
    holder = s.add("PointSystemUI", [s.comp("UIPoitSystemController")])
    screen = s.comp("ResultScreenController", None, True)
    result = s.add("ResultScreen", [], None, holder)
    canvas = s.add("ResultCanvas", [s.comp("Canvas")], None, result, active=False)
    fields = {"parentCanvas": canvas}
    for field in ["level", "pointsCollected", "FinishedLevelLabel", "dificultyScore", "timeBonusScore",
                  "levelBonusScore", "cubesCollected", "goldText", "finalScore", "finalScoreFly",
                  "OverAllScore", "CubesScore"]:
        fields[field] = label(s, field, canvas)
    fields["stars"] = [s.add("Star%d" % (k + 1), [s.comp("Image")], None, canvas, active=False) for k in range(3)]
    fields["GoldObject"] = s.add("GoldPanel", [], None, canvas, active=False)
    for name, method in [("NextButton", "NextLevel"), ("RetryButton", "Retry"), ("HomeButton", "GoHome"),
                         ("SkipButton", "CancelAnimation")]:
        button(s, name, canvas, screen["id"], method)
    board = s.comp("LeaderboardManagerGame", None, True)
    s.add("LeaderboardPanel", [board], None, canvas)
    fields["leaderboard"] = board["id"]
    screen["fields"] = fields
    s.find(result)["components"] = [screen]
    return s


if __name__ == "__main__":
    out = os.path.join(ROOT, "assets/scenes")
    level_map(False).write(os.path.join(out, "LevelSelect.json"), "The first level-select map: levels 1 to 6.")
    level_map(True).write(os.path.join(out, "LevelSelect1.json"), "The second level-select map: levels 7 to 12.")
    score_scene().write(os.path.join(out, "UIPointSystem.json"), "The result screen laid over a finished level.")
    for name, description in LEVELS:
        total = sum(description["enemies"].values())
        mission(name, description).write(os.path.join(out, name + ".json"),
                                         "Mission level %s: an arena with %d enemies." % (name, total))

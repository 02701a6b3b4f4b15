#!/usr/bin/env python3
"""Writes the level road's scenes from the compact descriptions below: the two level-select maps,
the result screen's scene and the mission levels Level3..Level6 and LevelExt-1..LevelExt-6.
Run from the repository root: tools/make_levels.py (the output is committed)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.arena import cube_manager  # noqa: E402
from levelgen.enemies import archer, base_enemy, legacy_soldier  # noqa: E402
from levelgen.hazards import embers, floor as arena_floor, food, grenades, hidden_squad, lift, pit, pool, supply_trap, tower  # noqa: E402
from levelgen.helicopter import helicopter, helicopter_points  # noqa: E402
from levelgen.missions import ARENAS, counted  # noqa: E402
from levelgen.pickups import ammo_pickup  # noqa: E402
from levelgen.player import bullet_mark  # noqa: E402
from levelgen.families import spider, tank  # noqa: E402
from make_drone_range import drone  # noqa: E402
from levelgen.flow import launch_object, level_flow  # noqa: E402
from levelgen.player import player  # noqa: E402
from levelgen.survival import survival_button  # noqa: E402
from levelgen.dress import box_kind  # noqa: E402
from levelgen.supplies import supplies, supply_parents  # noqa: E402
from levelgen import widgets as w  # noqa: E402
from levelgen.comics import add_comics  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_levels.py"


def place_base(s, name, feet, container, level):
    base_enemy(s, name, feet, container)


def place_archer(s, name, feet, container, level):
    archer(s, name, feet, container)


def place_legacy(s, name, feet, parent, level):
    """A legacy guard walking a square of its own waypoint group."""
    x, y, z = feet
    loop = [(x, y, z), (x, y, z + 8), (x + 8, y, z + 8), (x + 8, y, z)]
    ids = [s.add("%sWaypoint%d" % (name, i + 1),
                 [s.comp("AutoWayPoint", {"waypointGroup": level["group"], "waypointNumber": i + 1})], p)
           for i, p in enumerate(loop)]
    level["group"] += 1
    level["routes"].append(loop)
    legacy_soldier(s, name, feet, ids[0], parent)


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


def place_helicopter(s, name, feet, container, level):
    """A helicopter taking off from the north and circling the northern two thirds; a weaker hull
    than the survival yard's, so the guns a player carries by then bring it down."""
    hx, hz = level["half"]
    x, z0, z1 = hx - 4, -hz / 3, hz - 6
    helicopter_points(s, [(-x, 0, z0), (-x, 0, z1), (x, 0, z1), (x, 0, z0)],
                      [(-x / 2, 0, (z0 + z1) / 2), (x / 2, 0, z1 - 4)],
                      [(-x / 2, 0, z0 + 6), (0, 0, z1 - 6), (x / 2, 0, z0 + 6), (0, 0, (z0 + z1) / 2)])
    helicopter(s, name, (0, 0, hz - 8), container, health=250)


# Enemy families by the name the level descriptions use; a new family is one line here.
FAMILIES = {
    "base": place_base,
    "archer": place_archer,
    "spider": place_spider,
    "tank": place_tank,
    "drone": place_drone,
    "helicopter": place_helicopter,
}
WALL_H = 3.0
GAP = 6.0
POOL = (8, 8)
PIT = (4, 4)


def new_scene():
    s = Scene()
    s.tool = TOOL
    return s


def overlaps(centre, size, areas):
    x, z = centre
    return any(abs(x - ax) < (size[0] + sx) / 2 + 1 and abs(z - az) < (size[1] + sz) / 2 + 1
               for ax, az, sx, sz in areas)


# The families that stand on the ground where they are placed (drones and helicopters take off).
GROUND = {"base", "archer", "spider", "tank"}
# A player starting a level sees an enemy: the start faces the first one of the description in
# sight of it (a level with none in sight faces north, down the arena).


def in_sight(eye, target, boxes):
    """Whether the line on the ground from `eye` to `target` (x, z) passes no box (name, centre, size)."""
    (ex, ez), (tx, tz) = eye, target
    steps = int(math.hypot(tx - ex, tz - ez) * 4) + 1
    for _, (cx, _, cz), (sx, _, sz) in boxes:
        for i in range(steps + 1):
            x, z = ex + (tx - ex) * i / steps, ez + (tz - ez) * i / steps
            if abs(x - cx) < sx / 2 + 0.5 and abs(z - cz) < sz / 2 + 0.5:
                return False
    return True


def first_in_sight(start, enemies, boxes):
    """The first of `enemies` (feet) in sight of `start` (x, z), as (x, z); None when none is."""
    return next(((x, z) for x, _, z in enemies if in_sight(start, (x, z), boxes)), None)


def mission(name, d):
    """A walled arena: the player in the south, dividing walls with gaps, cover, the enemies spread
    over the northern two thirds, the guards among them, and what else the description names."""
    rnd = random.Random(name)
    hx, hz = d["half"]
    features = d.get("features", [])
    s = new_scene()
    s.add("Locator", [s.comp("Locator")])
    # The south third is the player's: the pool in its west, the tower in its east; the pit lies
    # by the east wall just short of the first wall, off the way to its gap in the west.
    pool_at = (-hx + 6, -hz + 15)
    tower_at = (hx - 4, -hz + 14)
    pit_at = (hx - 4, round(-hz / 3 - 4, 2))
    holes = []
    if "pool" in features:
        holes.append(pool_at + POOL)
    if "pit" in features:
        holes.append(pit_at + PIT)
    kept = list(holes) + ([tower_at + (12, 6)] if "tower" in features else [])
    if "lift" in features:
        kept.append((hx - 5, tower_at[1] + 6, 8, 6))
    arena_floor(s, hx, hz, holes)
    boxes = [
        ("WallNorth", (0, WALL_H / 2, hz + 0.5), (2 * hx + 2, WALL_H, 1)),
        ("WallSouth", (0, WALL_H / 2, -hz - 0.5), (2 * hx + 2, WALL_H, 1)),
        ("WallEast", (hx + 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * hz + 2)),
        ("WallWest", (-hx - 0.5, WALL_H / 2, 0), (1, WALL_H, 2 * hz + 2)),
    ]
    dividers = []
    for i in range(d["dividers"]):
        z = -hz / 3 + (i + 1) * (4 * hz / 3) / (d["dividers"] + 1)
        width = 2 * hx - GAP
        x = GAP / 2 if i % 2 == 0 else -GAP / 2
        boxes.append(("Divider%d" % (i + 1), (x, WALL_H / 2, round(z, 2)), (width, WALL_H, 1)))
        dividers.append(z)
    for i in range(d["cover"]):
        x = rnd.uniform(-hx + 3, hx - 3)
        z = rnd.uniform(-hz + 10, hz - 3)
        size = (rnd.choice([1, 2, 3]), 1.2, rnd.choice([1, 2]))
        if overlaps((x, z), (size[0], size[2]), kept):
            continue  # nothing stands in the water, the pit or at the tower
        boxes.append(("Cover%d" % (i + 1), (round(x, 2), 0.6, round(z, 2)), size))
    for box_name, centre, size in boxes:
        s.add(box_name, [s.comp("BoxCollider", {"size": list(size)})], centre, layer="Static", kind=box_kind(box_name))

    def feet():
        return (round(rnd.uniform(-hx + 3, hx - 11), 2), 0, round(rnd.uniform(-hz / 3 + 4, hz - 11), 2))

    spots = [(family, feet()) for family, count in d["enemies"].items() for _ in range(count)]
    # The walls round the arena hide nothing inside it; the dividers and the cover do.
    facing = first_in_sight((0, -hz + 5), [at for family, at in spots if family in GROUND], boxes[4:])
    player(s, (0, 0, -hz + 5), facing)
    cube_manager(s)
    s.add("OffScreenIndicator", [s.comp("OffScreenIndicator")])
    container = s.add("Enemies", [s.comp("EnemyManager")])
    level = {"group": 1, "half": (hx, hz), "routes": []}
    for n, (family, at) in enumerate(spots, 1):
        FAMILIES[family](s, "%s%d" % (family.capitalize(), n), at, container, level)
    # The squad behind the last wall waits, switched off, until the player walks through the trap.
    hidden = [base_enemy(s, "Hidden%d" % (i + 1), (round(-hx + 4 + i * 5, 2), 0, hz - 5), container)
              for i in range(d.get("hidden", 0))]
    # The guards stand outside the count: grenades, the embers and the pit bring them down.
    guards = s.add("Guards")
    for i in range(d.get("guards", 0)):
        place_legacy(s, "Guard%d" % (i + 1), feet(), guards, level)
    s.add("FallCatcher", [s.comp("BoxCollider", {"size": [4 * hx, 2, 4 * hz], "isTrigger": True}), s.comp("Death")],
          (0, -20, 0))
    level_flow(s, name)
    # Ammunition beside the start, at each divider's gap and at the far end, along the side walls
    # where no cover stands; health at the start and past the first gap.
    edge = hx - 1
    gaps = [(-edge if i % 2 == 0 else edge, round(z - 2, 2)) for i, z in enumerate(dividers)]
    supplies(s, [(-3, -hz + 8), (3, -hz + 8)] + gaps + [(edge, hz - 2), (-edge, hz - 2)],
             [(0, -hz + 2.5), (gaps[0][0], gaps[0][1] + 4)])
    ammo_parent, _ = supply_parents(s)
    grenades(s, [(hx - 2, -hz + 6), (0, hz - 3)])
    if hidden:
        hidden_squad(s, "SquadTrap", round(dividers[-1] + 2, 2), 2 * hx, hidden)
    if d.get("ambush"):
        z = round((dividers[0] + dividers[1]) / 2, 2)
        spiders = [spider(s, "Ambusher%d" % (i + 1), (edge - 2 - 3 * i, 0, z + 5)) for i in range(d["ambush"])]
        supply_trap(s, "SupplyCrate", (edge - 1, z), "MP5", 90, spiders, ammo_parent)
    if "pool" in features:
        pool(s, "Pool", pool_at, POOL)
    if "pit" in features:
        pit(s, "Pit", pit_at, PIT)
    if "tower" in features:
        tower(s, "Tower", tower_at, reward=lambda sc, nm, at: ammo_pickup(sc, nm, at, "M4", 60, parent=ammo_parent))
    if "lift" in features:
        lift(s, "Lift", (hx - 1, tower_at[1]))
    if "embers" in features:
        for i, route in enumerate(level["routes"][:2]):
            x, _, z = route[1]
            embers(s, "Embers%d" % (i + 1), (x, z))
    if "food" in features:
        food(s, "Food", (-hx + 2, -hz + 3))
    return s


def label(s, name, parent, value="", at=(0, 0), size=(600, 60), anchor="centre", active=True):
    """A text widget; returns the Text component's id."""
    t = s.comp("Text", {"text": value}, True)
    s.add(name, [w.rect(s, at, size, anchor), t], None, parent, **({} if active else {"active": False}))
    return t["id"]


def button(s, name, parent, target, method, argument=None, at=(0, 0), size=w.BUTTON, anchor="centre", label=None):
    return w.button(s, name, parent, at, size, anchor, on_click=[w.bind(target, method, argument)], label=label)


def level_number(s, platform, number):
    """The level's number over its platform, on a world-space card turned to the map camera."""
    card = s.add("Number", [s.comp("RectTransform", {"sizeDelta": [200, 200]}),
                            s.comp("Canvas", {"renderMode": "WorldSpace"})],
                 (0, 3.5, 0), platform, rotation=[35, 0, 0], scale=[0.01, 0.01, 0.01])
    label = w.text(s, "Label", card, str(number), size=(200, 200), font_size=150)
    w.component(s.find(label), "Text")["fields"]["alignment"] = "MiddleCenter"


def level_map(second):
    """A level-select map: six platforms, their stars and unlock animations, the mission panel with
    the difficulty row and the start button, and the map's own buttons."""
    s = new_scene()
    launch_object(s)
    s.add("Main Camera", [s.comp("Camera")], (0, 20, -30), tag="MainCamera", rotation=[35, 0, 0])
    manager = s.comp("NewLevelSelectManager", None, True)
    selection = s.comp("LevelSelectionManager", None, True)
    map_obj = s.add("LevelSelectManager", [])
    canvas = w.canvas(s, "Canvas")
    platforms, colliders, stars, unlocks = [], [], {}, []
    for p in range(1, 7):
        collider = s.comp("BoxCollider", {"size": [4, 1, 4]}, True)
        # Level 1 is open by scene data; its key is never written.
        chosen = s.comp("LevelSelected", {"level": p, "isLocked": second or p > 1}, True)
        pid = s.add("Platform%d" % p, [collider, chosen], ((p - 3.5) * 8, 0, (p % 2) * 6), kind="platform")
        platforms.append(chosen["id"])
        colliders.append(collider["id"])
        level_number(s, pid, p + 6 if second else p)
        stars["starsLevel%d" % p] = []
        # A strip over the platform facing the map's camera, in world units; the map lights its stars.
        strip = s.add("Stars", [w.rect(s, size=(3.3, 1)), s.comp("Canvas", {"renderMode": "WorldSpace"})],
                      (0, 2.5, 0), pid, rotation=[35, 0, 0])
        for k in range(3):
            img = s.comp("Image", {"sprite": {"resource": "StarGrey"}, "raycastTarget": False}, True)
            s.add("Star%d" % (k + 1), [w.rect(s, (k - 1.0, 0), (1, 1)), img], None, strip)
            stars["starsLevel%d" % p].append(img["id"])
    count = 12 if second else 6
    for i in range(count):
        unlocks.append(s.add("UnlockAnimation%d" % i, [], None, map_obj, active=False))
    # The mission panel along the bottom edge, over the platforms it describes; the map's own
    # buttons keep to the edges.
    panel = w.panel(s, "MissionInfo", canvas, (1200, 300), (0, 20), "bottom", active=True)
    info = s.comp("LevelInfoManager", None, True)
    difficulty_row = w.group(s, "Difficulty", panel)
    diff_buttons = []
    for i, (mode, method) in enumerate([("Easy", "SelectEasyMode"), ("Medium", "SelectMediumMode"),
                                        ("Hard", "SelectHardMode")]):
        diff_buttons.append(w.button(s, mode + "Button", difficulty_row, (-450 + 250 * i, -80), (220, 80),
                                     components=[s.comp("Outline")], on_click=[w.bind(manager["id"], method)],
                                     label=mode))
    start = button(s, "StartButton", panel, manager["id"], "StartLevel", at=(420, -60), size=(260, 120), label="Start")
    names = ["Outpost", "Quarry", "Depot", "Foundry", "Harbour", "Citadel",
             "Ridge", "Canal", "Silo", "Bastion", "Causeway", "Stronghold"]
    info["fields"] = {
        "levelNameTxt": label(s, "LevelName", panel, at=(-250, 100)),
        "missionDescriptionTxt": label(s, "Mission", panel, at=(-250, 35)),
        "permanentWeaponTxt": label(s, "PermanentWeapon", panel, at=(300, 100), size=(500, 60)),
        "levelsNameList": names, "difficulty": difficulty_row, "nextBtn": start,
    }
    w.add_component(s, panel, info)
    button(s, "CloseButton", canvas, manager["id"], "CloseInfoCanvas", at=(555, 275), size=(80, 80), anchor="bottom",
           label="X")
    button(s, "NextButton", canvas, manager["id"], "NextLevel", at=(-40, 0), size=(140, 140), anchor="right", label=">")
    button(s, "PreviousButton", canvas, manager["id"], "PreviousLevel", at=(40, 0), size=(140, 140), anchor="left",
           label="<")
    button(s, "MenuButton", canvas, manager["id"], "BackToMenu", at=(40, -40), anchor="top_left", label="Menu")
    button(s, "OtherMapButton", canvas, manager["id"], "ChangeLevelSelectScreen", 0 if second else 1,
           at=(-40, -40), anchor="top_right", label="Levels 1-6" if second else "Levels 7-12")
    manager["fields"] = dict({
        "isSecondLevelSelect": second, "platformsCollider": colliders, "levelInfoManager": info["id"],
        "levelsInScene": platforms, "unlockedAnimations": unlocks, "difficultyButtons": diff_buttons,
        "earnedCubes": label(s, "EarnedCubes", canvas, at=(0, -40), anchor="top"), "timeToStartNewAnimation": 0.5,
        "starsSprites": [{"resource": "StarGrey"}, {"resource": "StarGold"}],
        # The chosen difficulty in a deep green, so its white label still reads.
        "difficultyBtnSelectedColor": [0.13, 0.55, 0.27, 1], "difficultyOutlineSelectedColor": [1, 1, 1, 1],
    }, **stars)
    selection["fields"] = {"levelSelectedList": platforms}
    s.find(map_obj)["components"] = [manager, selection]
    s.add("Leaderboards", [s.comp("LeaderboardUserDataManager", {"timeToRefresh": 30})])
    survival_button(s, canvas)
    if not second:
        # The story before the first level: the show ends in level 1, as its skip button does.
        comics = add_comics(s, active=False)
        w.button(s, "StoryButton", canvas, (40, 40), anchor="bottom_left", label="Story",
                 on_click=[w.bind(comics, "SetActive", True)])
    return s


def token_card(s, canvas):
    """The level's token award, met on the result screen: the card's script asks the backend for
    the award when the screen first shows in a level run (the scene comes with every level); the
    player dismisses it. The screen's own buttons retry and move on."""
    card = w.panel(s, "TokenPanel", canvas, (340, 240), (-750, 0), active=True,
                   components=[s.comp("CompletedLevelScript")])
    w.text(s, "TokenTitle", card, "Level reward", (0, 70), (320, 50), font_size=36)
    w.text(s, "TokenText", card, "Finishing a level earns 5 Tavro tokens", (0, 10), (320, 60), font_size=24)
    w.button(s, "Close", card, (0, -70), (160, 70), label="OK", on_click=[w.bind(card, "SetActive", False)])
    return card


def score_scene():
    """The result screen laid over a level: the score copy and the screen with its texts and stars."""
    s = new_scene()
    holder = s.add("PointSystemUI", [s.comp("UIPoitSystemController")])
    screen = s.comp("ResultScreenController", None, True)
    result = s.add("ResultScreen", [], None, holder)
    # A canvas of its own over the level's HUD; its backdrop keeps touches from the HUD below.
    canvas = w.canvas(s, "ResultCanvas", sorting=10, parent=result, active=False)
    w.panel(s, "Backdrop", canvas, (0, 0), stretch=True, active=True)
    fields = {"parentCanvas": canvas}
    column = [("level", (0, 470)), ("FinishedLevelLabel", (0, 400)), ("pointsCollected", (-300, 220)),
              ("dificultyScore", (-300, 150)), ("timeBonusScore", (-300, 80)), ("levelBonusScore", (-300, 10)),
              ("cubesCollected", (-300, -60)), ("goldText", (-300, -130)), ("finalScore", (0, -230)),
              ("finalScoreFly", (0, -230)), ("OverAllScore", (300, 220)), ("CubesScore", (300, 150))]
    for field, at in column:
        fields[field] = label(s, field, canvas, at=at, size=(560, 60))
    fields["stars"] = [w.image(s, "Star%d" % (k + 1), canvas, (-160 + 160 * k, 300), (120, 120), active=False,
                               sprite="StarGold") for k in range(3)]
    fields["starsSprites"] = [{"resource": "StarGold"}, {"resource": "StarGrey"}]
    token_card(s, canvas)
    fields["GoldObject"] = w.group(s, "GoldPanel", canvas, at=(300, -130), size=(400, 80), stretch=False,
                                   active=False)
    for i, (name, method, text) in enumerate([("HomeButton", "GoHome", "Home"), ("RetryButton", "Retry", "Retry"),
                                              ("NextButton", "NextLevel", "Next"),
                                              ("SkipButton", "CancelAnimation", "Skip")]):
        button(s, name, canvas, screen["id"], method, at=(-450 + 300 * i, -420), label=text)
    board = s.comp("LeaderboardManagerGame", None, True)
    w.group(s, "LeaderboardPanel", canvas, [board], at=(650, 0), size=(500, 700), stretch=False)
    fields["leaderboard"] = board["id"]
    screen["fields"] = fields
    s.find(result)["components"] = [screen]
    return s


if __name__ == "__main__":
    out = os.path.join(ROOT, "assets/scenes")
    mark = bullet_mark()
    mark.tool = TOOL
    mark.write(os.path.join(ROOT, "assets/prefabs/BulletMark.json"), "The mark a shot leaves on a wall.")
    level_map(False).write(os.path.join(out, "LevelSelect.json"), "The first level-select map: levels 1 to 6.")
    level_map(True).write(os.path.join(out, "LevelSelect1.json"), "The second level-select map: levels 7 to 12.")
    score_scene().write(os.path.join(out, "UIPointSystem.json"), "The result screen laid over a finished level.")
    for name, description in ARENAS:
        mission(name, description).write(os.path.join(out, name + ".json"),
                                         "Mission level %s: an arena with %d enemies to defeat." % (name, counted(name)))

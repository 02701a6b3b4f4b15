#!/usr/bin/env python3
"""Writes assets/scenes/Tutorial.json (the controls lesson: look, move, pick up the rifle, shoot the
two targets, then the end animation), the comic slide show's template assets/prefabs/Comics.json,
and the small resources they and the HUD radar use (pictures, clips, the comic's animator and
music). Run from the repository root: tools/make_tutorial.py (the output is committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.arena import arena  # noqa: E402
from levelgen.enemies import base_enemy  # noqa: E402
from levelgen.pickups import weapon_pickup  # noqa: E402
from levelgen.streak_radar import RADAR_SPRITES  # noqa: E402
from levelgen import hud  # noqa: E402
from levelgen.comics import add_comics  # noqa: E402
from levelgen import widgets as w  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_tutorial.py"

# A walled yard: x from -12 to 12, z from -25 to 25. The player starts in the south facing north;
# the rifle lies straight ahead, so walking on from the movement lesson picks it up; the two
# targets stand in the north and never attack (the lesson must not end in a death).
WALL_H = 3.0
BOXES = [  # name, centre, size
    ("Floor", (0, -0.5, 0), (26, 1, 52)),
    ("WallNorth", (0, WALL_H / 2, 25.5), (26, WALL_H, 1)),
    ("WallSouth", (0, WALL_H / 2, -25.5), (26, WALL_H, 1)),
    ("WallEast", (12.5, WALL_H / 2, 0), (1, WALL_H, 52)),
    ("WallWest", (-12.5, WALL_H / 2, 0), (1, WALL_H, 52)),
    ("CrateA", (-7, 0.6, 4), (2, 1.2, 2)),
    ("CrateB", (7, 0.6, 6), (2, 1.2, 2)),
]
PLAYER_FEET = (0, 0, -20)
GUN = (0, 0.3, -9)
GUN_WEAPON = "M4"
TARGETS = [(-3, 0, 14), (3, 0, 16)]
HINT_FADE = 1.0  # alpha per second
END_SECONDS = 2.0

SPRITES = {name: 64 for name in RADAR_SPRITES}
SPRITES.update({"TutorialLook": 128, "TutorialMove": 128, "TutorialGrab": 128, "TutorialShoot": 128,
                "TutorialEnd": 256, "ComicPanel": 256})
SPRITES.update({name: 128 for name in hud.REWARD_SPRITES + hud.REWARD_GREY_SPRITES})


def _ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def _named(s, name):
    return next(o["id"] for o in s.objects if o["name"] == name)


def _hint(s, name, parent, text, sprite, active=True, fader=False):
    """A hint: a picture and a line of text under one object; with `fader` it fades away."""
    hint = w.group(s, name, parent, at=(0, 60), size=(1000, 300), stretch=False, active=active)
    picture = w.image(s, "Picture", hint, (0, 80), (160, 160), sprite=sprite)
    label = w.text(s, "Label", hint, text, (0, -40), (1000, 60), font_size=36)
    if fader:
        w.add_component(s, hint, s.comp("TextOrImageFader", {
            "FadeSpeed": HINT_FADE, "m_Texts": [_ref(label, "Text")], "m_Images": [_ref(picture, "Image")]}))
    return hint


def tutorial():
    s = Scene()
    s.tool = TOOL
    arena(s, BOXES, PLAYER_FEET)
    gun = weapon_pickup(s, "TutorialGun", GUN, GUN_WEAPON)
    container = s.add("Enemies", [s.comp("EnemyManager")])
    targets = []
    for i, p in enumerate(TARGETS):
        target = base_enemy(s, "Target%d" % (i + 1), p, container)
        enemy = next(c for c in s.find(target)["components"] if c["type"] == "Enemy")
        enemy["fields"]["_behaviour"] = {"attack": False}
        targets.append(target)

    # The arrow rides before the view and points at the rifle, then at each target in turn.
    arrow = s.add("TutorialArrow", [s.comp("MeshRenderer")], (0, -0.4, 1.5), _named(s, "Main Camera"), active=False,
                  kind="arrow")
    s.find(arrow)["components"].append(s.comp("TutorialArrow", {
        "ObjectsToPointAt": [_ref(o, "Transform") for o in [gun] + targets]}))

    canvas = w.canvas(s, "TutorialCanvas")
    look = _hint(s, "LookHint", canvas, "Swipe the right side of the screen to look around", "TutorialLook",
                 fader=True)
    move = _hint(s, "MoveHint", canvas, "Use the joystick to walk", "TutorialMove", active=False, fader=True)
    grab = [_hint(s, "GrabHint", canvas, "Walk over the rifle to pick it up", "TutorialGrab", active=False)]
    shoot = [_hint(s, "ShootHint", canvas, "Aim at the targets and tap fire", "TutorialShoot", active=False)]
    end = w.image(s, "EndTutorial", canvas, size=(900, 500), sprite="TutorialEnd", active=False, components=[
        s.comp("UIEndTutorialAnimation"),
        s.comp("Animation", {"clip": {"resource": "TutorialEnd"}, "playAutomatically": True})])
    w.text(s, "Label", end, "Well done, soldier!", size=(800, 80), font_size=48)

    s.add("TutorialManager", [s.comp("TutorialManager", {
        "OriginalDeactivate": [arrow],
        "enemies": [_ref(t, "Stats") for t in targets],
        "TutorialCanvas": canvas, "TutorialGun": gun,
        "LookTutorial": _ref(look, "TextOrImageFader"), "MovementTutorial": _ref(move, "TextOrImageFader"),
        "GrabWeaponTutorial": grab, "ShootTutorial": shoot,
        "EndTutorialObj": _ref(end, "Image")})])
    return s


def comics():
    s = Scene()
    s.tool = TOOL
    add_comics(s)
    return s


def resources():
    """Files under assets/resources: {relative path: JSON value}."""
    out = {"sprites/%s.json" % name: {"texture": name, "rect": [0, 0, size, size]} for name, size in SPRITES.items()}
    out["animations/TutorialEnd.json"] = {
        "length": END_SECONDS, "wrapMode": "Once",
        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 0.2], [0.4, 1], [END_SECONDS, 1]]},
                   {"path": "", "property": "localScale.y", "keys": [[0, 0.2], [0.4, 1], [END_SECONDS, 1]]}],
        "events": [{"time": END_SECONDS, "function": "Ended"}]}
    out["animations/KillStreakShow.json"] = {
        "length": 1.5, "wrapMode": "Once",
        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1.6], [0.2, 1]]},
                   {"path": "", "property": "localScale.y", "keys": [[0, 1.6], [0.2, 1]]},
                   {"path": "", "property": "GameObject.active", "keys": [[0, 1], [1.49, 1], [1.5, 0]]}]}
    out["animators/Comic.json"] = {
        "parameters": [{"name": "endFrame", "type": "Bool", "default": False},
                       {"name": "endComics", "type": "Bool", "default": False}],
        "defaultState": "Show",
        "states": [{"name": "Show", "loop": True}]}
    return out


if __name__ == "__main__":
    tutorial().write(os.path.join(ROOT, "assets/scenes/Tutorial.json"),
                     "The controls lesson: look, move, pick up the rifle, shoot the targets; then the end "
                     "animation and the level select.")
    comics().write(os.path.join(ROOT, "assets/prefabs/Comics.json"),
                   "The comic slide show: pages shown panel by panel with music, then Level1.")
    for path, value in resources().items():
        full = os.path.join(ROOT, "assets/resources", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(json.dumps(value) + "\n")

#!/usr/bin/env python3
"""Writes the HUD's templates and clips: the screen readouts the player brings into a level (the
help line and the hunger and thirst readouts) and the cube count's pop. Run from the repository
root: tools/make_hud.py (the output is committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOL = "tools/make_hud.py"

# (template, readout type, fields): the help line in its corner; hunger and thirst in the column
# of the health readout, above it.
READOUTS = [
    ("HelpReadout", "HelpText", {"textColor": [1, 1, 1, 1]}),
    ("HungerReadout", "HungerText", {"textColor": [1, 1, 1, 1], "horizontalOffset": 0.33, "verticalOffset": 0.19}),
    ("ThirstReadout", "ThirstText", {"textColor": [1, 1, 1, 1], "horizontalOffset": 0.33, "verticalOffset": 0.24}),
]


def readout(name, type_name, fields):
    s = Scene()
    s.tool = TOOL
    s.add(name, [s.comp(type_name, fields)])
    return s


# The cube count grows a little and settles back when it is shown.
CUBES_AMOUNT = {
    "length": 0.5, "wrapMode": "Once",
    "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1.3], [0.25, 0.95], [0.5, 1]]},
               {"path": "", "property": "localScale.y", "keys": [[0, 1.3], [0.25, 0.95], [0.5, 1]]}]}


if __name__ == "__main__":
    for name, type_name, fields in READOUTS:
        readout(name, type_name, fields).write(os.path.join(ROOT, "assets/prefabs", name + ".json"),
                                               "A screen readout the player copies into the level.")
    with open(os.path.join(ROOT, "assets/resources/animations/CubesAmount.json"), "w") as f:
        f.write(json.dumps(CUBES_AMOUNT) + "\n")

#!/usr/bin/env python3
"""Writes the first scene of the build (the splash, which also creates the locator, the launch
object, the interface root, the fader and the balance settings) and "Menu". Run from the
repository root: tools/make_flow_scenes.py (the output is committed)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.hud import add_interface_root  # noqa: E402
from levelgen import widgets as w  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def boot():
    s = Scene()
    s.tool = "tools/make_flow_scenes.py"
    # Before anything that registers.
    s.add("Locator", [s.comp("Locator")])
    add_interface_root(s)
    # Drawn over every other canvas; the fade never takes a touch.
    fader = w.canvas(s, "Fader", sorting=100)
    image = w.image(s, "FadeImage", fader, size=(0, 0), stretch=True, fields={"color": [0, 0, 0, 0]})
    s.find(fader)["components"].append(s.comp("UIFader", {"speed": 2, "image": {"id": image, "type": "Image"}}))
    balance = s.add("BalanceSettings", [s.comp("BalanceCentral"), s.comp("LoadBalanceSettings")])
    del balance
    camera = s.add("Splash Camera", [s.comp("Camera", None, True)], (0, 0, -10), tag="MainCamera")
    logo = s.add("Logo", [s.comp("SpriteRenderer", None, True)])
    s.add("Splash", [s.comp("LogoChangerScript", {
        "spriteRenderer": {"id": logo, "type": "SpriteRenderer"}, "camera": {"id": camera, "type": "Camera"},
        "content": [{"name": "A_PellandorStudio", "studio": "A_PellandorStudio", "_sprite": {"resource": "StarGold"},
                     "_color": [0.08, 0.08, 0.1, 1]}],
        "timeToGoMenu": 0.5})])
    return s


def menu():
    s = Scene()
    s.tool = "tools/make_flow_scenes.py"
    s.add("Locator", [s.comp("Locator")])
    s.add("Menu Camera", [s.comp("Camera")], (0, 2, -8), tag="MainCamera")
    s.add("Light", [s.comp("Light")], (0, 10, 0))
    s.add("Floor", [s.comp("BoxCollider", {"size": [20, 1, 20]})], (0, -0.5, 0), kind="floor")
    from levelgen.daily import add_daily_reward  # noqa: E402
    add_daily_reward(s)
    from levelgen.online_menu import add_online_menu  # noqa: E402
    add_online_menu(s)
    return s


CREDITS = {"ProjectLeader": "Ines Varga", "Designer": "Tomas Reinholt", "Programmer": "Mara Okafor"}


def credits():
    """The credits: a backdrop with the team's names and a back button that the
    legacy screen's credits page answers with the menu."""
    s = Scene()
    s.tool = "tools/make_flow_scenes.py"
    s.add("Locator", [s.comp("Locator")])
    s.add("Credits Camera", [s.comp("Camera")], (0, 2, -8), tag="MainCamera")
    # The legacy page answers the back button; it stays switched off, as it has no backdrop picture to draw.
    screen = s.comp("GuiTemp", dict(CREDITS, level=2), True)
    screen["enabled"] = False
    s.add("CreditsScreen", [screen])
    # The older loading bar the screen's next-level step hands its load to.
    s.add("LoadingObject", [s.comp("LoadingComponent", {
        "loadingBarImage": {"resource": "ShopSlotOn"}, "emptyBarImage": {"resource": "ShopSlotOff"},
        "loadingBarPosition": [0.5, 0.9], "loadingTextColor": [1, 1, 1, 1], "loadingTextSize": 28})])
    # The online layer's notices come over it as over the menu.
    canvas = w.canvas(s, "CreditsCanvas")
    # A card over the sky, not a screen of one colour.
    backdrop = w.panel(s, "Backdrop", canvas, (1600, 900), active=True)
    w.text(s, "Title", backdrop, "Credits", (0, -120), (800, 100), "top", font_size=64)
    for i, (role, label) in enumerate([("ProjectLeader", "Project Manager"), ("Designer", "Designer"),
                                       ("Programmer", "Programmer")]):
        w.text(s, role, backdrop, "%s  -  %s" % (label, CREDITS[role]), (0, 150 - 110 * i), (1200, 80))
    w.button(s, "Back", backdrop, (0, 80), anchor="bottom", pivot=(0.5, 0), label="Back",
             on_click=[w.bind(w.ref(screen["id"], "GuiTemp"), "OnBackButtonPressed", False)])
    return s


def _list_in_build(name):
    build = os.path.join(ROOT, "assets/scenes/build.json")
    with open(build) as f:
        listed = json.load(f)
    if name not in listed["scenes"]:
        listed["scenes"].append(name)
        with open(build, "w") as f:
            f.write('{\n  "scenes": [' + ", ".join(json.dumps(n) for n in listed["scenes"]) + "]\n}\n")


if __name__ == "__main__":
    credits().write(os.path.join(ROOT, "assets/scenes/Credits.json"),
                    "The credits over the menu, with the way back to it.")
    _list_in_build("Credits")
    boot().write(os.path.join(ROOT, "assets/scenes/Boot.json"),
                 "The first scene: the locator, launch object, interface root, fader and balance settings, "
                 "then the studio splash, which leads to the menu.")
    menu().write(os.path.join(ROOT, "assets/scenes/Menu.json"),
                 "The main menu's backdrop; the menu itself lives on the persistent interface root.")

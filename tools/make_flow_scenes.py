#!/usr/bin/env python3
"""Writes the first scene of the build (the splash, which also creates the locator, the launch
object, the interface root, the fader and the balance settings) and "Menu". Run from the
repository root: tools/make_flow_scenes.py (the output is committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen.hud import add_interface_root  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def boot():
    s = Scene()
    s.tool = "tools/make_flow_scenes.py"
    # Before anything that registers.
    s.add("Locator", [s.comp("Locator")])
    add_interface_root(s)
    fader = s.add("Fader", [s.comp("Canvas"), s.comp("GraphicRaycaster")])
    image = s.add("FadeImage", [s.comp("Image", {"color": [0, 0, 0, 0], "raycastTarget": False})], None, fader)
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


if __name__ == "__main__":
    boot().write(os.path.join(ROOT, "assets/scenes/Boot.json"),
                 "The first scene: the locator, launch object, interface root, fader and balance settings, "
                 "then the studio splash, which leads to the menu.")
    menu().write(os.path.join(ROOT, "assets/scenes/Menu.json"),
                 "The main menu's backdrop; the menu itself lives on the persistent interface root.")

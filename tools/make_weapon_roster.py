#!/usr/bin/env python3
"""Writes which weapons a player starts with and which the mission levels award: the start flag of
each weapon template the weapon settings list, and the settings' level rewards (the weapon won by
beating a level's clock, by level slot). The rest of the templates and settings is kept as it is.
Run from the repository root: tools/make_weapon_roster.py (the output is committed)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SETTINGS = os.path.join(ROOT, "assets/resources/PlayerWeaponSettings.json")

# Every level starts with the empty hand, the machete and three guns, enough for the first levels;
# the shotgun and the fire wand are won on the clock of the first two. The later slots name weapons
# that have no template yet: beating those clocks is stored but brings nothing into the hands.
STARTING = ["Unarmed", "Machete", "M1911", "MP5", "M4"]
REWARDS = ["Shotgun", "WandFire", "Sniper", "AK47", "Glock", "SCAR", "AUG", "Barrett50", "RailGun",
           "GrenadeLauncher", "M15", "HeavyShotgun"]


def rewrite(path, change):
    with open(path) as f:
        data = json.load(f)
    change(data)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=2))


def set_start_flag(template):
    for obj in template["objects"]:
        for comp in obj.get("components", []):
            if comp["type"] == "Weapon":
                comp["fields"]["startedWeapon"] = comp["fields"]["id"] in STARTING


if __name__ == "__main__":
    with open(SETTINGS) as f:
        settings = json.load(f)
    for ref in settings["fields"]["weapons"]:
        rewrite(os.path.join(ROOT, "assets/prefabs", ref["prefab"] + ".json"), set_start_flag)
    rewrite(SETTINGS, lambda d: d["fields"].__setitem__("unlockables", REWARDS))

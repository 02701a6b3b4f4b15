#!/usr/bin/env python3
"""Writes "WeaponUpgrade", the weapon shop: the carousel with a model of every weapon template in
assets/prefabs (the empty hand and pickups aside), the upgrade slots, the buy buttons, the stat
bars and the short-of-cubes popup. Run from the repository root: tools/make_shop.py (the output
is committed)."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen.scene import Scene  # noqa: E402
from levelgen import widgets as w  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TOOL = "tools/make_shop.py"
SLOT_TYPES = ["Clip", "Scope", "Muzzle", "Other"]
LEVELS = ["Upgrade1", "Upgrade2", "Upgrade3"]
# Cubes for one rewarded ad.
REWARDED_CUBES = 150


def read_json(path):
    """A data file; leading // comment lines (written by the generators) are skipped."""
    with open(path) as f:
        return json.loads("".join(line for line in f if not line.lstrip().startswith("//")))


def weapon_numbers():
    """WeaponID value names to numbers, read from the enumeration's name table."""
    with open(os.path.join(ROOT, "game/core/WeaponID.h")) as f:
        text = f.read()
    return {name: int(number) for number, name in re.findall(r'\{(\d+), "(\w+)"\}', text)}


def weapon_templates():
    """(template name, prefab data, the Weapon component's fields) of every weapon template, in
    WeaponID order."""
    numbers = weapon_numbers()
    found = []
    folder = os.path.join(ROOT, "assets/prefabs")
    for file_name in sorted(os.listdir(folder)):
        if not file_name.endswith(".json"):
            continue
        data = read_json(os.path.join(folder, file_name))
        root = next(o for o in data["objects"] if "parent" not in o)
        weapon = next((c for c in root.get("components", []) if c["type"] == "Weapon"), None)
        if weapon is None or weapon["fields"].get("id") == "Unarmed":
            continue
        found.append((file_name[:-5], data, weapon["fields"]))
    return sorted(found, key=lambda t: numbers[t[2]["id"]])


def stats_of(template, fields):
    name = fields.get("stats", {}).get("resource", "WeaponStats" + fields["id"])
    path = os.path.join(ROOT, "assets/resources", name + ".json")
    if not os.path.exists(path):
        sys.exit("%s: no shop data %s for template %s" % (TOOL, path, template))
    return name, read_json(path)["fields"]


def ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def text(s, name, parent, value="", at=(0, 0), size=(400, 60), anchor="centre"):
    return ref(w.text(s, name, parent, value, at, size, anchor), "Text")


def image(s, name, parent, active=True, sprite=None, at=(0, 0), size=(60, 60)):
    return ref(w.image(s, name, parent, at, size, sprite=sprite, active=active), "Image")


def button(s, name, parent, at, size=(260, 90), label=None, anchor="centre"):
    """A pressable widget in its parent's frame; returns its object id and a reference to its
    button."""
    b = s.comp("UIButton", None, True)
    oid = w.button(s, name, parent, at, size, anchor, component=b)
    if label:
        text(s, "Label", oid, label, size=size)
    return oid, ref(b["id"], "UIButton")


def effect(s, name, parent):
    a = s.comp("Animator", {"runtimeAnimatorController": {"resource": "animators/ShopPlay"}}, True)
    w.group(s, name, parent, [a])
    return ref(a["id"], "Animator")


def upgrade_slot(s, parent, level, position):
    slot = s.comp("UIUpgradeSlot", None, True)
    holder = w.button(s, "Slot" + level, parent, position, (300, 110), sprite="ShopSlotOff", components=[slot])
    icons = [{"type": kind, "gameObject": w.image(s, kind + "Icon", holder, (-110, 0), (70, 70), active=i == 0)}
             for i, kind in enumerate(SLOT_TYPES)]
    slot["fields"] = {
        "_type": level, "icon": icons,
        "titleLabel": text(s, "Title", holder, at=(20, 30), size=(200, 40)),
        "costLabel": text(s, "Cost", holder, at=(20, -30), size=(160, 40)),
        "infoLabel": text(s, "Info", holder, level, at=(20, 0), size=(200, 40)),
        "cubeIcon": image(s, "CubeIcon", holder, sprite="ShopCube", at=(120, -30), size=(40, 40)),
        "image": ref(holder, "Image"),
        "spriteOn": {"resource": "ShopSlotOn"}, "spriteOff": {"resource": "ShopSlotOff"},
        "fx": {"animatorBuyable": effect(s, "BuyableFX", holder), "animatorEquipped": effect(s, "EquippedFX", holder)},
    }
    return ref(slot["id"], "UIUpgradeSlot")


def weapon_model(s, carousel, template, data, fields):
    """A carousel model: a body, the template's attachment models (shown as the template shows
    them) and the two lock pictures."""
    stats_name, _ = stats_of(template, fields)
    model = s.add(fields["id"], [], None, carousel, active=False)
    body = s.comp("MeshRenderer", {"sharedMaterials": [{"resource": "ShopDiffuse"}]}, True)
    # The template's own model in view, turned side-on; a plain bar for a template without one.
    view = next((c["fields"]["sharedMesh"] for o in data["objects"] for c in o.get("components", [])
                 if c["type"] == "MeshFilter"), None)
    if view:
        s.add("Body", [s.comp("MeshFilter", {"sharedMesh": view}), body], None, model, scale=[2, 2, 2],
              rotation=[0, 90, 0])
    else:
        s.add("Body", [s.comp("MeshFilter", {"sharedMesh": {"resource": "Cube"}}), body], None, model,
              scale=[1.2, 0.3, 0.15])
    renderers = [ref(body["id"], "MeshRenderer")]
    ids = {}
    listed = fields.get("attachmentManager", {}).get("attachment", [])
    models = {a["_gameObject"]["id"] for a in listed}
    for o in data["objects"]:
        if o["id"] not in models:
            continue
        part = s.comp("MeshRenderer", {"sharedMaterials": [{"resource": "ShopDiffuse"}]}, True)
        ids[o["id"]] = s.add(o["name"], [s.comp("MeshFilter", {"sharedMesh": {"resource": "Cube"}}), part],
                             o.get("position"), model, active=o.get("active", True), scale=[0.2, 0.2, 0.2])
        renderers.append(ref(part["id"], "MeshRenderer"))
    attachments = []
    for a in listed:
        entry = dict(a)
        entry["_gameObject"] = {"id": ids[a["_gameObject"]["id"]]}
        attachments.append(entry)
    pictures = []
    for name in ["Locked", "LockedIcon"]:
        sprite = s.comp("SpriteRenderer", {"sprite": {"resource": "ShopLock"}}, True)
        s.add(name, [sprite], (0, 0, -0.2), model)
        pictures.append(ref(sprite["id"], "SpriteRenderer"))
        renderers.append(pictures[-1])
    s.find(model)["components"] = [s.comp("UIWeapon", {
        "id": fields["id"], "_stats": {"resource": stats_name}, "locked": pictures[0], "lockedIcon": pictures[1],
        "attachmentManager": {"id": fields["id"], "attachment": attachments}, "renderer": renderers}, True)]
    return ref(s.find(model)["components"][0]["id"], "UIWeapon")


def bar_tops(templates):
    """The stat bars' tops: the best damage and range a weapon reaches with every upgrade on."""
    damage, reach = 1, 1.0
    for template, _, fields in templates:
        _, stats = stats_of(template, fields)
        base = fields.get("_values", {})
        ups = stats.get("upgrade", [])
        damage = max(damage, base.get("damage", 0) + sum(u["values"].get("damage", 0) for u in ups))
        reach = max(reach, base.get("range", 0) + sum(u["values"].get("range", 0) for u in ups))
    return {"damage": damage, "fireRate": 1.0, "range": reach, "fov": 60}


def shop():
    s = Scene()
    s.tool = TOOL
    templates = weapon_templates()
    s.add("Locator", [s.comp("Locator")])
    finder = s.add("Finder", [])
    s.add("Shop Camera", [s.comp("Camera")], (0, 0.3, -4), tag="MainCamera")
    s.add("Light", [s.comp("Light", {"type": "Directional"})], (0, 5, -3), rotation=[40, 20, 0])

    canvas = w.canvas(s, "ShopCanvas")
    # First, so every widget drawn after it takes the pointer before it.
    swipe = s.comp("UISwipe", None, True)
    w.image(s, "SwipeArea", canvas, (0, 20), (900, 520), raycast=True, fields={"color": [0, 0, 0, 0]},
            components=[swipe])
    screen = s.comp("UIWeaponUpgradeScreen", None, True)
    fields = {
        "rewardedCubes": REWARDED_CUBES,
        "weaponName": text(s, "WeaponName", canvas, at=(0, -60), anchor="top"),
        "UICurrency": text(s, "Cubes", canvas, "0", at=(-200, -40), size=(300, 90), anchor="top_right"),
        "UIWeaponCost": text(s, "WeaponCost", canvas, at=(0, 270), anchor="bottom"),
        "closeButton": button(s, "CloseButton", canvas, (40, -40), label="Back", anchor="top_left")[1],
        "plusButton": button(s, "PlusButton", canvas, (-40, -40), (120, 90), "+", anchor="top_right")[1],
        "freeCubesButton": button(s, "FreeCubesButton", canvas, (-40, -150), label="Free cubes",
                                  anchor="top_right")[1],
        "buyWeaponButton": button(s, "BuyWeaponButton", canvas, (0, 150), (320, 100), "Buy", anchor="bottom")[1],
        "buyWeaponAnimator": effect(s, "BuyWeaponFX", canvas),
        "currencyAnimator": effect(s, "CubesFX", canvas),
        "maxValues": bar_tops(templates),
    }
    # The cube beside the balance and beside the price: both are counted in cubes.
    w.image(s, "CubesIcon", canvas, (-380, -40), (60, 60), "top_right", sprite="ShopCube")
    w.image(s, "WeaponCostIcon", canvas, (-140, 270), (50, 50), "bottom", sprite="ShopCube")
    slots = [upgrade_slot(s, canvas, level, (-660, 180 - 150 * i)) for i, level in enumerate(LEVELS)]
    fields["toggleUpgrade"] = slots
    fields["statsSlider"] = []
    for i, name in enumerate(["DamageBar", "FireSpeedBar", "RangeBar"]):
        # The weapon's figures: shown, never dragged.
        bar = w.slider(s, name, canvas, 0, 1, at=(690, 180 - 70 * i), size=(400, 40), interactable=False)
        fields["statsSlider"].append(ref(bar, "Slider"))
    buy_upgrade_object, buy_upgrade = button(s, "BuyUpgradeButton", canvas, (690, -120), (320, 100))
    manager = s.comp("UIUpgradeSlotManager", {
        "slots": slots, "buyUpgradeButton": buy_upgrade,
        "buyUpgradeButtonText": text(s, "BuyUpgradeText", buy_upgrade_object, at=(0, 20), size=(300, 40)),
        "buyUpgradeButtonCostText": text(s, "BuyUpgradeCost", buy_upgrade_object, at=(0, -25), size=(200, 40)),
        "blockIcon": image(s, "BlockIcon", buy_upgrade_object, sprite="ShopCube", at=(120, -25), size=(40, 40)),
        "wuScreen": None}, True)
    w.group(s, "UpgradeSlots", canvas, [manager])
    fields["upgradeSlotManager"] = ref(manager["id"], "UIUpgradeSlotManager")

    # Last among the widgets: while shown, the popup lies over everything else.
    popup = s.comp("UIWeaponUpgradePopup", None, True)
    panel = w.group(s, "CubesPopup", canvas, active=False)
    w.image(s, "Backdrop", panel, size=(0, 0), stretch=True, raycast=True, fields={"color": [0, 0, 0, 0.6]})
    text(s, "Message", panel, "Not enough cubes. Watch a video for %d cubes?" % REWARDED_CUBES, at=(0, 120),
         size=(1200, 80))
    popup["fields"] = {"closeButton": button(s, "PopupCloseButton", panel, (0, -180), label="Close")[1],
                       "wacthVideosButton": button(s, "WatchVideoButton", panel, (0, -20), (360, 110), "Watch video")[1],
                       "currencyAnimator": fields["currencyAnimator"]}
    w.add_component(s, panel, popup)

    carousel = s.comp("WeaponWorldSpacePage", None, True)
    row = s.add("Carousel", [carousel], (0, 0, 0))
    models = [weapon_model(s, row, *t) for t in templates]
    carousel["fields"] = {"selectedWeaponIndex": 0, "scrollTime": 0.25, "spacing": [1.6, 0.0, 0.6],
                          "diffuse": {"resource": "ShopDiffuse"}, "transparent": {"resource": "ShopTransparent"},
                          "swipe": ref(swipe["id"], "UISwipe"), "weapon": models}
    fields["page"] = ref(carousel["id"], "WeaponWorldSpacePage")
    screen["fields"] = fields
    w.group(s, "WeaponUpgradeScreen", canvas, [screen])
    s.find(finder)["components"] = [s.comp("Finder", {"item": [ref(screen["id"], "UIWeaponUpgradeScreen"),
                                                                ref(popup["id"], "UIWeaponUpgradePopup")]})]
    return s, [t[2]["id"] for t in templates]


if __name__ == "__main__":
    scene, names = shop()
    scene.write(os.path.join(ROOT, "assets/scenes/WeaponUpgrade.json"),
                "The weapon shop: a carousel of %s, upgrade slots and the short-of-cubes popup." % ", ".join(names))

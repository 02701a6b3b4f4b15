"""The kill streak and the HUD radar, and the HUD pieces the tutorial drives.

`add_hud_extras` runs once per interface root: the radar (disc, compass, range scaling), the
kill-streak label the root hands to each level's counter, the fire panel and fire button picture,
a panel of its own for the level and enemy labels (the tutorial hides those panels, not the HUD)
and the skip-tutorial button's binding. `add_kill_streak` gives a level its streak counter and
points the level's enemy container at it."""

from . import widgets as w

RADAR_SPRITES = ["RadarDisc", "RadarBlip", "RadarCompass", "RadarUp", "RadarDown"]


def _ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def _child(s, parent, name):
    return next((o for o in s.objects if o.get("parent") == parent and o["name"] == name), None)


def _component(obj, type_name):
    return next((c for c in obj.get("components", []) if c["type"] == type_name), None)


def _radar(s, hud):
    panel = w.group(s, "radar_panel", hud, at=(40, -40), size=(240, 240), anchor="top_left", stretch=False)
    radar = w.image(s, "Radar", panel, size=(240, 240), sprite="RadarDisc")
    compass = w.image(s, "Compass", panel, size=(240, 240), sprite="RadarCompass")
    s.find(radar)["components"].append(s.comp("NewRadarScript", {
        "distance": 30, "mapRotation": True, "shouldEdge": True,
        "navSprites": {"resource": "RadarBlip"}, "navRadar": _ref(radar, "Image"), "navCompass": _ref(compass, "Image"),
        "timeForChecking": 0.5, "heightToCheck": 5,
        "upArrow": {"resource": "RadarUp"}, "downArrow": {"resource": "RadarDown"},
        "upArrowColor": [0.2, 0.9, 0.2, 1], "downArrowColor": [0.9, 0.6, 0.1, 1], "arrowsSize": 1.5,
        "hasSpecialEnemy": True, "specialEnemyColor": [1, 0.1, 0.1, 1],
        "specialUpArrowColor": [1, 0.3, 0.3, 1], "specialDownArrowColor": [0.7, 0.1, 0.1, 1],
        "specialArrowSize": 2}))
    w.add_component(s, panel, s.comp("RadarScalingScript", {"m_RadarDistance": _ref(radar, "NewRadarScript")}))


def _tutorial_controls(s, hud):
    holder = _child(s, hud, "OnScreenControls")
    buttons = _child(s, holder["id"], "GamePlayButtons") if holder else None
    fire = _child(s, buttons["id"], "Fire") if buttons else None
    hud_component = _component(s.find(hud), "UIGamePlay")
    if fire and hud_component:
        controls = hud_component["fields"]["_controls"]
        controls.setdefault("firePanel", fire["id"])
        controls.setdefault("fireButtonImage", _ref(fire["id"], "Image"))
    for label, panel_name in [("LevelText", "LevelPanel"), ("EnemyText", "EnemyPanel")]:
        text = _child(s, hud, label)
        if text:
            text["parent"] = w.group(s, panel_name, hud)
    skip = _child(s, hud, "SkipTutorial")
    info = _child(s, hud, "Info")
    button = _component(skip, "Button") if skip else None
    if button is not None and info:
        button.setdefault("fields", {})["onClick"] = [
            {"target": _ref(info["id"], "UIInformationManager"), "method": "SkipTutorial"}]


def add_hud_extras(s, hud, root):
    """Adds the radar, the streak label and the tutorial's HUD wiring to the HUD canvas `hud` of
    the interface root `root`."""
    _radar(s, hud)
    label = w.text(s, "KillStreakText", hud, "", (0, 220), (800, 80), font_size=48, active=False,
                   components=[s.comp("Animation", {"clip": {"resource": "KillStreakShow"}, "playAutomatically": True})])
    manager = _component(s.find(root), "UIManager")
    if manager is not None:
        manager["fields"]["killStreakText"] = label
    _tutorial_controls(s, hud)


def add_kill_streak(s):
    """The level's streak counter, wired into its enemy container (none without a container)."""
    for obj in s.objects:
        container = _component(obj, "EnemyManager")
        if container is None:
            continue
        streak = s.add("KillStreak", [s.comp("killstreak", {"killTimer": 5})])
        container.setdefault("fields", {})["killstreakCounter"] = _ref(streak, "killstreak")
        return streak
    return None

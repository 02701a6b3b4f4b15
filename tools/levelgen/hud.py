"""The persistent interface root: the HUD, the pause popup, the menu, the loading overlay and the
popups the flow drives. The first scene places it and keeps it; a level places its own copy so it
also runs alone, and that copy removes itself when the first one is alive."""
from . import flow
from . import saveme
from . import streak_radar


def _text(s, name, parent, text="", active=True):
    return s.add(name, [s.comp("Text", {"text": text})], None, parent, **({} if active else {"active": False}))


def _image(s, name, parent, active=True, sprite=None):
    fields = {"sprite": {"resource": sprite}} if sprite else None
    return s.add(name, [s.comp("Image", fields)], None, parent, **({} if active else {"active": False}))


def _slider(s, name, parent, low=0, high=1, whole=False):
    return s.add(name, [s.comp("Slider", {"minValue": low, "maxValue": high, "wholeNumbers": whole})], None, parent)


def _button(s, name, parent, position, component):
    """A pressable widget at a screen position in pixels (the root canvas sits at the origin)."""
    return s.add(name, [s.comp("RectTransform", {"sizeDelta": [240, 90]}), s.comp("Image"), component],
                 (position[0], position[1], 0), parent)


def _ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def _gameplay(s, root):
    """Child 0: the HUD canvas, hidden until a level loads."""
    hud = s.add("GamePlay", [], None, root, active=False)
    crosshairs = _image(s, "Crosshairs", hud)
    hit = _image(s, "CrosshairsHit", hud, active=False)
    tap = _image(s, "TapIcon", hud, active=False)
    tap_label = _text(s, "TapLabel", hud, "Pick up", active=False)
    cube_panel = s.add("CubePanel", [], None, hud)
    stick = s.add("Joystick", [], None, hud)
    bottom = s.add("joystick_bottom", [], (200, 200, 0), stick)
    top = s.add("joystick_top_a", [], (200, 200, 0), stick)
    stick_size = _slider(s, "StickSize", hud, 0, 19, True)
    s.find(stick)["components"] = [s.comp("Joystick", {"bottom": _ref(bottom, "Transform"), "top": _ref(top, "Transform"),
                                                       "sliderRadius": _ref(stick_size, "Slider")}, True)]
    s.find(stick_size)["components"][0]["fields"]["value"] = 10
    buttons = s.add("UIInputManager", [], None, hud)
    fields = {}
    for field, name in [("m_JumpButton", "Jump"), ("m_RunButton", "Run"), ("m_CrouchButton", "Crouch"),
                        ("m_FireButton", "Fire"), ("m_ReloadButton", "Reload"), ("m_ZoomButton", "Zoom"),
                        ("m_PauseButton", "Pause"), ("m_PickUpButton", "PickUp"), ("m_RightSwapButton", "RightSwap"),
                        ("m_LeftSwapButton", "LeftSwap")]:
        fields[field] = _ref(s.add(name, [s.comp("UIButton")], None, buttons), "UIButton")
    s.find(buttons)["components"] = [s.comp("UIInputManager", fields)]
    prev_button = s.add("PrevWeapon", [s.comp("UIButton")], None, hud)
    next_button = s.add("NextWeapon", [s.comp("UIButton")], None, hud)
    texts = {name: _text(s, name, hud) for name in ["LevelText", "TimerText", "EnemyText", "HealthText", "AmmoText"]}
    complete = s.add("LevelComplete", [], None, hud, active=False)
    complete_texts = {name: _text(s, name, complete) for name in
                      ["CompleteEnemyText", "CompleteTimerText", "CompletedInTimeText", "CompleteWeaponText"]}
    skip = s.add("SkipTutorial", [s.comp("Button")], None, hud, active=False)
    s.add("Info", [s.comp("UIInformationManager", {
        "m_LevelText": _ref(texts["LevelText"], "Text"), "m_TimerText": _ref(texts["TimerText"], "Text"),
        "m_EnemyText": _ref(texts["EnemyText"], "Text"), "m_HealthText": _ref(texts["HealthText"], "Text"),
        "m_AmmoText": _ref(texts["AmmoText"], "Text"),
        "m_LevelCompleteEnemyText": _ref(complete_texts["CompleteEnemyText"], "Text"),
        "m_LevelCompleteTimerText": _ref(complete_texts["CompleteTimerText"], "Text"),
        "m_LevelCompletedInTimeText": _ref(complete_texts["CompletedInTimeText"], "Text"),
        "m_LevelCompleteWeaponText": _ref(complete_texts["CompleteWeaponText"], "Text"),
        "SkipTutorialButton": skip})], None, hud)
    bars = {name: _slider(s, name, hud) for name in ["HealthBar", "AmmoBar", "StaminaBar"]}
    shield = s.add("ShieldPanel", [], None, hud)
    _text(s, "ShieldCount", shield, "3")
    headshot = s.add("Headshot", [], None, hud, active=False)
    death_popups = saveme.add_popups(s, hud, buttons)
    pause = _pause(s, hud)
    s.add("PauseOpener", [s.comp("PauseOpener", {"pausePopup": pause})], None, hud)
    s.find(hud)["components"] = [s.comp("UIGamePlay", {
        "crosshairsHit": hit, "prevButton": _ref(prev_button, "UIButton"), "nextButton": _ref(next_button, "UIButton"),
        "popup": [pause],
        "_normal": {"cubePanel": cube_panel, "crosshairs": _ref(crosshairs, "Image"), "tapIcon": _ref(tap, "Image"),
                    "tapLabel": _ref(tap_label, "Text"), "tapSprite": {"resource": "HudTap"},
                    "swapSprite": {"resource": "HudSwap"}, "noPickupSprite": {"resource": "HudNoPickup"}},
        "_controls": {"joystick": _ref(stick, "Joystick"), "pauseButtonGameObject": fields["m_PauseButton"]["id"]},
    }, True)]
    return {"hud": hud, "complete": complete, "bars": bars, "shield": shield, "headshot": headshot,
            "death_popups": death_popups, "buttons": buttons}


def _pause(s, parent):
    pause = s.add("PausePopup", [], None, parent, active=False)
    texts = {name: _text(s, name, pause) for name in ["Time", "Enemies", "Mission", "WeaponName", "OtherGame"]}
    reward = _image(s, "MissionReward", pause)
    other_picture = _image(s, "OtherGamePicture", pause)
    slots = {}
    for slot in ["Left", "Mid", "Right"]:
        holder = s.add(slot + "Weapon", [], None, pause)
        slots[slot] = {"WeaponImg": _ref(_image(s, "Picture", holder), "Image"),
                       "WeaponAmmo": _ref(_text(s, "Ammo", holder), "Text")}
    for i, (name, method) in enumerate([("Restart", "RestartLevel"), ("Menu", "ReturnToMenu"),
                                        ("Resume", "ClosePauseCanvas"), ("StepLeft", "LeftWeaponButton"),
                                        ("StepRight", "RightWeaponButton"), ("OtherGameLink", "OpenOtherGameLink")]):
        _button(s, name, pause, (300 + 260 * i, 200),
                s.comp("Button", {"onClick": [{"target": {"id": pause, "type": "PauseManager"}, "method": method}]}))
    s.find(pause)["components"] = [s.comp("PauseManager", {
        "m_TimeText": _ref(texts["Time"], "Text"), "m_EnemyText": _ref(texts["Enemies"], "Text"),
        "m_MissionText": _ref(texts["Mission"], "Text"), "m_MissionRewardImage": _ref(reward, "Image"),
        "m_WeaponName": _ref(texts["WeaponName"], "Text"), "m_OtherGameNameField": _ref(texts["OtherGame"], "Text"),
        "m_OtherGameSpriteField": _ref(other_picture, "Image"),
        "m_OtherGames": [{"GameName": "Vantrel Rally", "GameLink": "https://play.google.com/store/apps/developer?id=Tolvern+Works",
                          "GameImage": ""}],
        "LeftWeapon": slots["Left"], "MidWeapon": slots["Mid"], "RightWeapon": slots["Right"],
        "weaponReward": {"settings": {"resource": "PlayerWeaponSettings"}, "element": []},
    }, True)]
    return pause


def _menu(s, root):
    """Child 1: the main menu, shown in "Menu"."""
    menu = s.add("MenuCanvas", [], None, root, active=False)
    buttons = {name: _button(s, name, menu, (960, 700 - 120 * i), s.comp("UIButton"))
               for i, name in enumerate(["Play", "Tutorial", "Weapons"])}
    for i, (name, method) in enumerate([("Credits", "CreditButton"), ("RateUs", "Rateus"), ("MoreGames", "Moregames")]):
        _button(s, name, menu, (400 + 560 * i, 150),
                s.comp("Button", {"onClick": [{"target": {"id": menu, "type": "UIMenu"}, "method": method}]}))
    settings = s.add("Settings", [s.comp("SettingsManager")], None, menu, active=False)
    s.find(menu)["components"] = [s.comp("UIMenu", {
        "playButton": _ref(buttons["Play"], "UIButton"), "tutorialButton": _ref(buttons["Tutorial"], "UIButton"),
        "weaponButton": _ref(buttons["Weapons"], "UIButton")}, True)]
    return menu, settings


def add_interface_root(s, levels=12):
    """The launch object and the interface root with every canvas hidden; the root shows what
    each scene needs when it loads. Returns the root id."""
    flow.services(s)
    launch = flow.launch_components(s)
    launch[0]["fields"]["_levels"] = levels
    s.add("Launch", launch)
    root = s.add("UI", [s.comp("Canvas")])
    g = _gameplay(s, root)
    menu, _ = _menu(s, root)
    power_up = s.add("PowerUpCanvas", [], None, root, active=False)
    s.add("PowerUpPopup", [], None, power_up, active=False)
    loading = s.add("Loading", [], None, root, active=False)
    bar = _slider(s, "Bar", loading, 0, 100)
    label = _text(s, "Label", loading, "Loading 0%")
    s.find(loading)["components"] = [s.comp("UILoading", {"loadingBar": _ref(bar, "Slider"),
                                                          "loadingLabel": _ref(label, "Text")}, True)]
    rate_us = s.add("RateUs", [], None, root, active=False)
    stars = [s.add("Star%d" % (i + 1), [s.comp("Image")], None, rate_us) for i in range(5)]
    panel_a = s.add("Stars", [], None, rate_us)
    panel_b = s.add("Message", [], None, rate_us, active=False)
    message = _text(s, "MessageText", panel_b)
    face = _image(s, "Face", panel_b)
    s.find(rate_us)["components"] = [s.comp("RateUsManager", {
        "panelA": panel_a, "panleB": panel_b, "message": _ref(message, "Text"), "m_Face": _ref(face, "Image"),
        "m_GreyStar": {"resource": "StarGrey"}, "m_GoldStar": {"resource": "StarGold"},
        "m_Stars": stars,
        "messageText": ["We are sorry to hear that. Tell us what went wrong.",
                        "Thanks! Tell us what we could do better.", "Thank you!", "Wonderful, thank you!",
                        "Would you leave a rating on the store?"]}, True)]
    sliders = s.add("Sensitivity", [], None, root)
    movement = _slider(s, "MovementSlider", sliders, 1, 20, True)
    camera = _slider(s, "CameraSlider", sliders, 1, 20, True)
    s.find(root)["components"].append(s.comp("UIManager", {
        "m_GamePlayCanvas": g["hud"], "m_MenuCanvas": menu, "m_PowerUpCanvas": power_up,
        "m_HeadshotCanvas": g["headshot"], "rateUsGameObject": rate_us, "m_LevelCompleteCanvas": g["complete"],
        **g["death_popups"],
        "m_HealthBar": _ref(g["bars"]["HealthBar"], "Slider"), "m_AmmoBar": _ref(g["bars"]["AmmoBar"], "Slider"),
        "m_StaminaBar": _ref(g["bars"]["StaminaBar"], "Slider"), "m_GamePlayButtons": g["buttons"],
        "m_MovementSlider": _ref(movement, "Slider"), "m_CameraSlider": _ref(camera, "Slider"),
        "gameplay": _ref(g["hud"], "UIGamePlay"), "loader": _ref(loading, "UILoading"),
        "rateUs": _ref(rate_us, "RateUsManager"), "invulnerabilityPanel": g["shield"]}))
    streak_radar.add_hud_extras(s, g["hud"], root)
    return root


def add_hud(s, player_body):
    """Adds the HUD for the player object `player_body`; returns the interface root id."""
    del player_body  # the HUD finds the player through the locator
    return add_interface_root(s)

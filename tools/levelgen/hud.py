"""The persistent interface root: the HUD, the pause popup, the menu, the loading overlay and the
popups the flow drives. The first scene places it and keeps it; a level places its own copy so it
also runs alone, and that copy removes itself when the first one is alive."""
from . import flow
from . import menu_popups
from . import saveme
from . import streak_radar
from . import widgets as w


def _ref(object_id, type_name):
    return w.ref(object_id, type_name)


# One reward-weapon picture per level slot, in colour and in grey.
REWARD_SPRITES = ["RewardWeapon%d" % i for i in range(12)]
REWARD_GREY_SPRITES = ["RewardWeaponGrey%d" % i for i in range(12)]

# The on-screen controls, as (field, name, anchor, anchored position, size): the right thumb's
# cluster in the bottom-right corner, the weapon swaps along the bottom edge, pause top-right.
CONTROLS = [
    ("m_FireButton", "Fire", "bottom_right", (-60, 300), (200, 200)),
    ("m_JumpButton", "Jump", "bottom_right", (-60, 60), (180, 180)),
    ("m_CrouchButton", "Crouch", "bottom_right", (-280, 60), (160, 160)),
    ("m_RunButton", "Run", "bottom_right", (-480, 60), (160, 160)),
    ("m_ReloadButton", "Reload", "bottom_right", (-300, 300), (140, 140)),
    ("m_ZoomButton", "Zoom", "bottom_right", (-300, 480), (140, 140)),
    ("m_PickUpButton", "PickUp", "bottom_right", (-60, 540), (160, 160)),
    ("m_PauseButton", "Pause", "top_right", (-40, -40), (120, 120)),
    ("m_LeftSwapButton", "LeftSwap", "bottom", (-120, 40), (160, 90)),
    ("m_RightSwapButton", "RightSwap", "bottom", (120, 40), (160, 90)),
]


def _gameplay(s, root):
    """Child 0: the HUD canvas, hidden until a level loads."""
    hud = w.group(s, "GamePlay", root, active=False)
    crosshairs = w.image(s, "Crosshairs", hud, size=(64, 64))
    hit = w.image(s, "CrosshairsHit", hud, size=(64, 64), active=False)
    tap = w.image(s, "TapIcon", hud, (0, -120), (96, 96), active=False)
    tap_label = w.text(s, "TapLabel", hud, "Pick up", (0, -190), active=False)
    cube_panel = w.group(s, "CubePanel", hud, at=(-200, -180), size=(300, 80), anchor="top_right", stretch=False)
    # The stick takes touches over its whole pad; its base and knob are pictures on it.
    stick = w.image(s, "Joystick", hud, (60, 60), (360, 360), "bottom_left", raycast=True)
    bottom = w.image(s, "joystick_bottom", stick, size=(240, 240))
    top = w.image(s, "joystick_top_a", stick, size=(120, 120))
    stick_size = w.slider(s, "StickSize", hud, 0, 19, True, (0, -230), (400, 40), "top", value=10)
    w.add_component(s, stick, s.comp("Joystick", {"bottom": _ref(bottom, "Transform"), "top": _ref(top, "Transform"),
                                                  "sliderRadius": _ref(stick_size, "Slider")}, True))
    buttons = w.group(s, "UIInputManager", hud)
    fields = {}
    for field, name, anchor, at, size in CONTROLS:
        fields[field] = _ref(w.button(s, name, buttons, at, size, anchor, component=s.comp("UIButton")), "UIButton")
    w.add_component(s, buttons, s.comp("UIInputManager", fields))
    prev_button = w.button(s, "PrevWeapon", hud, (-320, 40), (160, 90), "bottom", component=s.comp("UIButton"))
    next_button = w.button(s, "NextWeapon", hud, (320, 40), (160, 90), "bottom", component=s.comp("UIButton"))
    texts = {name: w.text(s, name, hud, "", at, anchor=anchor) for name, at, anchor in [
        ("LevelText", (0, -40), "top"), ("TimerText", (0, -100), "top"), ("EnemyText", (0, -160), "top"),
        ("HealthText", (740, -40), "top_left"), ("AmmoText", (740, -90), "top_left")]}
    complete = w.panel(s, "LevelComplete", hud, (1200, 700))
    complete_texts = {name: w.text(s, name, complete, "", (0, 200 - 120 * i), (1000, 80)) for i, name in enumerate(
        ["CompleteEnemyText", "CompleteTimerText", "CompletedInTimeText", "CompleteWeaponText"])}
    # The level's reward weapon under the texts, in colour once its clock is beaten.
    congrats = w.image(s, "CongratsWeapon", complete, (0, -270), (320, 120), components=[s.comp("WeaponImageSwap", {
        "m_Colour": [{"resource": name} for name in REWARD_SPRITES],
        "m_Grey": [{"resource": name} for name in REWARD_GREY_SPRITES]})])
    skip = w.button(s, "SkipTutorial", hud, (-40, -200), anchor="top_right", active=False)
    w.group(s, "Info", hud, [s.comp("UIInformationManager", {
        "m_LevelText": _ref(texts["LevelText"], "Text"), "m_TimerText": _ref(texts["TimerText"], "Text"),
        "m_EnemyText": _ref(texts["EnemyText"], "Text"), "m_HealthText": _ref(texts["HealthText"], "Text"),
        "m_AmmoText": _ref(texts["AmmoText"], "Text"),
        "m_LevelCompleteEnemyText": _ref(complete_texts["CompleteEnemyText"], "Text"),
        "m_LevelCompleteTimerText": _ref(complete_texts["CompleteTimerText"], "Text"),
        "m_LevelCompletedInTimeText": _ref(complete_texts["CompletedInTimeText"], "Text"),
        "m_LevelCompleteWeaponText": _ref(complete_texts["CompleteWeaponText"], "Text"),
        "SkipTutorialButton": skip, "m_CongratsWeaponImage": _ref(congrats, "WeaponImageSwap")})])
    bars = {name: w.slider(s, name, hud, at=(300, -40 - 50 * i), size=(400, 36), anchor="top_left",
                           interactable=False) for i, name in enumerate(["HealthBar", "AmmoBar", "StaminaBar"])}
    shield = w.group(s, "ShieldPanel", hud, at=(300, -200), size=(200, 60), anchor="top_left", stretch=False)
    w.text(s, "ShieldCount", shield, "3", size=(200, 60))
    headshot = w.image(s, "Headshot", hud, (0, 200), (400, 120), active=False)
    death_popups = saveme.add_popups(s, hud, buttons)
    pause = _pause(s, hud)
    w.group(s, "PauseOpener", hud, [s.comp("PauseOpener", {"pausePopup": pause})])
    w.add_component(s, hud, s.comp("UIGamePlay", {
        "crosshairsHit": hit, "prevButton": _ref(prev_button, "UIButton"), "nextButton": _ref(next_button, "UIButton"),
        "popup": [pause],
        "_normal": {"cubePanel": cube_panel, "crosshairs": _ref(crosshairs, "Image"), "tapIcon": _ref(tap, "Image"),
                    "tapLabel": _ref(tap_label, "Text"), "tapSprite": {"resource": "HudTap"},
                    "swapSprite": {"resource": "HudSwap"}, "noPickupSprite": {"resource": "HudNoPickup"}},
        "_controls": {"joystick": _ref(stick, "Joystick"), "pauseButtonGameObject": fields["m_PauseButton"]["id"]},
    }, True))
    return {"hud": hud, "complete": complete, "bars": bars, "shield": shield, "headshot": headshot,
            "death_popups": death_popups, "buttons": buttons}


def _pause(s, parent):
    """The pause popup over the whole HUD: the mission line, the three weapon slots with their
    steps, the other game's link and the restart, menu and resume row."""
    pause = w.panel(s, "PausePopup", parent, (0, 0), stretch=True)
    texts = {name: w.text(s, name, pause, "", at, (600, 70)) for name, at in [
        ("Mission", (0, 420)), ("Time", (-300, 330)), ("Enemies", (300, 330)), ("WeaponName", (0, -130)),
        ("OtherGame", (100, -260))]}
    reward = w.image(s, "MissionReward", pause, (0, 220), (160, 160))
    other_picture = w.image(s, "OtherGamePicture", pause, (-250, -260), (200, 120))
    slots = {}
    for i, slot in enumerate(["Left", "Mid", "Right"]):
        holder = w.group(s, slot + "Weapon", pause, at=(-320 + 320 * i, 20), size=(280, 220), stretch=False)
        slots[slot] = {"WeaponImg": _ref(w.image(s, "Picture", holder, (0, 30), (240, 140)), "Image"),
                       "WeaponAmmo": _ref(w.text(s, "Ammo", holder, "", (0, -80), (240, 50)), "Text")}
    for name, method, at in [("Restart", "RestartLevel", (-300, -420)), ("Menu", "ReturnToMenu", (0, -420)),
                             ("Resume", "ClosePauseCanvas", (300, -420)), ("StepLeft", "LeftWeaponButton", (-600, 20)),
                             ("StepRight", "RightWeaponButton", (600, 20)),
                             ("OtherGameLink", "OpenOtherGameLink", (500, -260))]:
        w.button(s, name, pause, at, on_click=[w.bind(_ref(pause, "PauseManager"), method)])
    w.add_component(s, pause, s.comp("PauseManager", {
        "m_TimeText": _ref(texts["Time"], "Text"), "m_EnemyText": _ref(texts["Enemies"], "Text"),
        "m_MissionText": _ref(texts["Mission"], "Text"), "m_MissionRewardImage": _ref(reward, "Image"),
        "m_WeaponName": _ref(texts["WeaponName"], "Text"), "m_OtherGameNameField": _ref(texts["OtherGame"], "Text"),
        "m_OtherGameSpriteField": _ref(other_picture, "Image"),
        "m_OtherGames": [{"GameName": "Vantrel Rally", "GameLink": "https://play.google.com/store/apps/developer?id=Tolvern+Works",
                          "GameImage": ""}],
        "LeftWeapon": slots["Left"], "MidWeapon": slots["Mid"], "RightWeapon": slots["Right"],
        "weaponReward": {"settings": {"resource": "PlayerWeaponSettings"}, "element": []},
    }, True))
    return pause


LABELS = {"RateUs": "Rate Us", "MoreGames": "More Games"}


def _menu(s, root):
    """Child 1: the main menu, shown in "Menu": the play column in the middle, the side row along
    the bottom (the online layer keeps the top edge)."""
    menu = w.group(s, "MenuCanvas", root, active=False)
    buttons = {name: w.button(s, name, menu, at, size, component=s.comp("UIButton"), label=name)
               for name, at, size in [("Play", (0, 100), (400, 140)), ("Tutorial", (0, -70), (320, 100)),
                                      ("Weapons", (0, -200), (320, 100))]}
    for name, method, x in [("Credits", "CreditButton", -560), ("RateUs", "Rateus", 0), ("MoreGames", "Moregames", 560)]:
        w.button(s, name, menu, (x, 60), anchor="bottom", pivot=(0.5, 0), label=LABELS.get(name, name),
                 on_click=[w.bind(_ref(menu, "UIMenu"), method)])
    # The opener comes first so the open popup covers it.
    opener = w.button(s, "SettingsButton", menu, (40, 60), (200, 90), "bottom_left")
    settings = w.panel(s, "Settings", menu, (0, 0), stretch=True)
    w.component(s.find(opener), "Button")["fields"] = {"onClick": [w.bind(settings, "SetActive", True)]}
    w.add_component(s, menu, s.comp("UIMenu", {
        "playButton": _ref(buttons["Play"], "UIButton"), "tutorialButton": _ref(buttons["Tutorial"], "UIButton"),
        "weaponButton": _ref(buttons["Weapons"], "UIButton")}, True))
    return menu, settings


def _settings(s, settings, root, rate_us):
    """The settings popup over the menu: the sensitivity sliders with their percent labels, stored
    as they move, the frame-rate switch, the rate button and the close button. Returns the sliders."""
    manager = _ref(settings, "SettingsManager")
    ui = _ref(root, "UIManager")
    title = w.text(s, "SettingsText", settings, "Settings", (0, -60), (600, 80), "top")
    sliders = w.group(s, "Sensitivity", settings)
    out = []
    for name, label, change, y in [("MovementSlider", "Movement", "MovementChange", 160),
                                   ("CameraSlider", "Camera", "CameraChange", 40)]:
        w.text(s, name[:-6] + "Label", sliders, label, (-620, y), (300, 60))
        slider = w.slider(s, name, sliders, 1, 20, True, (0, y), (800, 60))
        w.component(s.find(slider), "Slider")["fields"]["onValueChanged"] = [w.bind(ui, change)]
        w.text(s, name[:-6] + "Percent", sliders, "", (560, y), (200, 60),
               components=[s.comp("SensitivityPercentage", {"m_Slider": _ref(slider, "Slider")})])
        out.append(slider)
    fps_label = w.text(s, "FpsText", settings, "FPS", (-200, -100), (200, 60))
    switch = w.button(s, "FpsSwitch", settings, (60, -100), (240, 90), on_click=[w.bind(manager, "ToggleFPS")])
    halves = [w.image(s, half, switch, (x, 0), (120, 90)) for half, x in [("Left", -60), ("Right", 60)]]
    rate_button = w.button(s, "Rate", settings, (0, -250), (300, 90), on_click=[
        w.bind(manager, "RateUsClicked"), w.bind(_ref(rate_us, "RateUsManager"), "Prompted"),
        w.bind(rate_us, "SetActive", True)])
    # Bottom corner: the online layer keeps the top edge above every menu popup.
    w.button(s, "Close", settings, (-40, 40), (160, 90), "bottom_right", on_click=[w.bind(manager, "CloseButtonClicked")])
    privacy = menu_popups.add_privacy(s, settings)
    w.add_component(s, settings, s.comp("SettingsManager", {
        "rateUsButton": rate_button, "privacyPolicyButton": privacy, "m_SettingsText": _ref(title, "Text"), "m_FpsText": _ref(fps_label, "Text"),
        "toggleButton": {"left": _ref(halves[0], "Image"), "right": _ref(halves[1], "Image"),
                         "onSprite": {"resource": "ShopSlotOn"}, "offSprite": {"resource": "ShopSlotOff"}}}))
    return out


def add_interface_root(s, levels=12):
    """The launch object and the interface root with every canvas hidden; the root shows what
    each scene needs when it loads. Returns the root id."""
    flow.services(s)
    launch = flow.launch_components(s)
    launch[0]["fields"]["_levels"] = levels
    s.add("Launch", launch)
    root = w.canvas(s, "UI")
    g = _gameplay(s, root)
    menu, settings = _menu(s, root)
    power_up = w.group(s, "PowerUpCanvas", root, active=False)
    menu_popups.add_power_up_popup(s, power_up)
    loading = w.panel(s, "Loading", root, (0, 0), stretch=True)
    bar = w.slider(s, "Bar", loading, 0, 100, at=(0, -300), size=(1200, 40), interactable=False)
    label = w.text(s, "Label", loading, "Loading 0%", (0, -230))
    w.add_component(s, loading, s.comp("UILoading", {"loadingBar": _ref(bar, "Slider"),
                                                     "loadingLabel": _ref(label, "Text")}, True))
    rate_us = w.panel(s, "RateUs", root, (1200, 700))
    rate = s.comp("RateUsManager", {}, True)
    rate_ref = _ref(rate_us, "RateUsManager")
    stars = [w.button(s, "Star%d" % (i + 1), rate_us, (-360 + 180 * i, 150), (150, 150),
                      on_click=[w.bind(rate_ref, "SetStars", i)]) for i in range(5)]
    panel_a = w.group(s, "Stars", rate_us)
    w.button(s, "DontAskAgain", panel_a, (0, -60), (360, 90), on_click=[w.bind(rate_ref, "DontAskAgain")])
    panel_b = w.group(s, "Message", rate_us, active=False)
    message = w.text(s, "MessageText", panel_b, "", (0, -50), (1000, 80))
    face = w.image(s, "Face", panel_b, (-300, -210), (140, 140))
    w.button(s, "ConfirmEmail", panel_b, (200, -210), (300, 90), on_click=[w.bind(rate_ref, "ConfirmEmail")])
    w.button(s, "Close", rate_us, (-20, -20), (140, 80), "top_right", on_click=[w.bind(rate_ref, "Close")])
    rate.setdefault("fields", {}).update({
        "panelA": panel_a, "panleB": panel_b, "message": _ref(message, "Text"), "m_Face": _ref(face, "Image"),
        "m_GreyStar": {"resource": "StarGrey"}, "m_GoldStar": {"resource": "StarGold"},
        "m_Stars": stars,
        "messageText": ["We are sorry to hear that. Tell us what went wrong.",
                        "Thanks! Tell us what we could do better.", "Thank you!", "Wonderful, thank you!",
                        "Would you leave a rating on the store?"]})
    w.add_component(s, rate_us, rate)
    movement, camera = _settings(s, settings, root, rate_us)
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

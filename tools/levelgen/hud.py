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

# The on-screen controls, as (field, name, anchor, anchored position, size, picture): the right
# thumb's cluster in the bottom-right corner, the weapon swaps along the bottom edge, pause
# top-right. Each shows a glyph of what it does (tools/art/controls.py).
CONTROLS = [
    ("m_FireButton", "Fire", "bottom_right", (-60, 300), (200, 200), "ControlFire"),
    ("m_JumpButton", "Jump", "bottom_right", (-60, 60), (180, 180), "ControlJump"),
    ("m_CrouchButton", "Crouch", "bottom_right", (-280, 60), (160, 160), "ControlCrouch"),
    ("m_RunButton", "Run", "bottom_right", (-480, 60), (160, 160), "ControlRun"),
    ("m_ReloadButton", "Reload", "bottom_right", (-300, 300), (140, 140), "ControlReload"),
    ("m_ZoomButton", "Zoom", "bottom_right", (-300, 480), (140, 140), "ControlZoom"),
    ("m_PickUpButton", "PickUp", "bottom_right", (-60, 540), (160, 160), "ControlPickUp"),
    ("m_PauseButton", "Pause", "top_right", (-40, -40), (120, 120), "ControlPause"),
    ("m_LeftSwapButton", "LeftSwap", "bottom", (-120, 40), (160, 90), "ControlPrevious"),
    ("m_RightSwapButton", "RightSwap", "bottom", (120, 40), (160, 90), "ControlNext"),
]

# The older screen readouts over the HUD, as (name, type, fields): health and rounds just above
# the bottom row of buttons, clear of the stick and the fire cluster.
READOUTS = [
    ("HealthReadout", "HealthText", {"horizontalOffset": 0.33, "verticalOffset": 0.14}),
    ("AmmoReadout", "AmmoText", {"horizontalOffset": 0.67, "verticalOffset": 0.14}),
]


def _gameplay(s, root):
    """Child 0: the HUD canvas, hidden until a level loads."""
    hud = w.group(s, "GamePlay", root, active=False)
    crosshairs = w.image(s, "Crosshairs", hud, size=(64, 64), sprite="HudCrosshair")
    hit = w.image(s, "CrosshairsHit", hud, size=(64, 64), active=False, sprite="HudCrosshairHit")
    # The pick-up prompt pulses so it catches the eye.
    tap = w.image(s, "TapIcon", hud, (0, -120), (96, 96), active=False, components=[
        s.comp("PingPongScaler", {"MaxSize": 1.25, "ScaleTime": 0.4, "bIs2DObject": True})])
    tap_label = w.text(s, "TapLabel", hud, "Pick up", (0, -190), active=False)
    cube_panel = _cube_panel(s, hud)
    # Under every control: the look pad over the right half, the package's touch area that turns
    # the camera (switched on for touch screens only).
    look = _look_pad(s, hud)
    # The on-screen controls only the touch source reads; the keyboard source hides this holder,
    # so a desktop player is shown no control a click could not work (its keys do those jobs).
    # The popups hide and show the buttons' own group inside it.
    touch_only = w.group(s, "OnScreenControls", hud)
    # The stick takes touches over its whole pad; its base and knob are pictures on it, over the
    # faint area that shows where a thumb may land (the yard's joystick hider finds these by name).
    stick = w.image(s, "Joystick", touch_only, (60, 60), (360, 360), "bottom_left", raycast=True,
                    fields={"color": [1, 1, 1, 0]})
    w.image(s, "joystick_area", stick, stretch=True, size=(0, 0), raycast=True, fields={"color": [1, 1, 1, 0.06]})
    bottom = w.image(s, "joystick_bottom", stick, size=(240, 240), sprite="ControlStickBase")
    top = w.image(s, "joystick_top_a", stick, size=(120, 120), sprite="ControlStickKnob")
    # Its size setting lives in the settings popup (`_settings` wires it).
    w.add_component(s, stick, s.comp("Joystick", {"bottom": _ref(bottom, "Transform"), "top": _ref(top, "Transform")},
                                     True))
    buttons = w.group(s, "GamePlayButtons", touch_only)
    fields = {}
    for field, name, anchor, at, size, picture in CONTROLS:
        fields[field] = _ref(w.button(s, name, buttons, at, size, anchor, component=s.comp("UIButton"),
                                      sprite=picture), "UIButton")
    fields["m_MoveCamera"] = _ref(look, "UIMovementTouch")
    # Outside the holder, so it wakes with the HUD even where the holder never shows.
    w.group(s, "UIInputManager", hud, [s.comp("UIInputManager", fields)])
    prev_button = w.button(s, "PrevWeapon", touch_only, (-320, 40), (160, 90), "bottom", component=s.comp("UIButton"),
                           sprite="ControlPrevious")
    next_button = w.button(s, "NextWeapon", touch_only, (320, 40), (160, 90), "bottom", component=s.comp("UIButton"),
                           sprite="ControlNext")
    # The survival yard's scope button, shown in place of the mission's zoom there.
    zoom2 = w.button(s, "ZoomButton2", touch_only, (-300, 480), (140, 140), "bottom_right", sprite="ControlZoom",
                     active=False, components=[s.comp("UIZoomButton")])
    w.component(s.find(zoom2), "UIZoomButton")["fields"] = {"ZoomButton": _ref(zoom2, "Button")}
    texts = {name: w.text(s, name, hud, "", at, anchor=anchor) for name, at, anchor in [
        ("LevelText", (0, -40), "top"), ("TimerText", (0, -100), "top"), ("EnemyText", (0, -160), "top"),
        ("HealthText", (720, -40), "top_left"), ("AmmoText", (720, -90), "top_left")]}
    for name in ("LevelText", "TimerText", "EnemyText"):
        w.component(s.find(texts[name]), "Text")["fields"]["alignment"] = "UpperCenter"
    for name in ("HealthText", "AmmoText"):
        s.find(texts[name])["components"][0]["fields"]["sizeDelta"] = [300, 50]
    # The level-complete card types its title out with a chime as it appears.
    complete = w.panel(s, "LevelComplete", hud, (1200, 700), components=[
        s.comp("AudioSource", {"clip": {"resource": "WeaponReady"}, "playOnAwake": False}), s.comp("PlayAudio")])
    w.text(s, "CompleteTitle", complete, "MISSION COMPLETE", (0, 300), (1000, 90), font_size=60,
           components=[s.comp("TextAnimation", {"delayBetweenCharacters": 0.05})])
    complete_texts = {name: w.text(s, name, complete, "", (0, 200 - 120 * i), (1000, 80)) for i, name in enumerate(
        ["CompleteEnemyText", "CompleteTimerText", "CompletedInTimeText", "CompleteWeaponText"])}
    # The level's reward weapon under the texts, in colour once its clock is beaten.
    congrats = w.image(s, "CongratsWeapon", complete, (0, -270), (320, 120), components=[s.comp("WeaponImageSwap", {
        "m_Colour": [{"resource": name} for name in REWARD_SPRITES],
        "m_Grey": [{"resource": name} for name in REWARD_GREY_SPRITES]}),
        s.comp("SineScaler", {"rate": 3, "midScale": 1, "ratio": 1.08})])
    skip = w.button(s, "SkipTutorial", hud, (-40, -200), anchor="top_right", active=False, label="Skip")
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
    stamina = s.find(bars["StaminaBar"])["components"]
    stamina += [s.comp("FPSUI", {"StaminaBar": _ref(bars["StaminaBar"], "Slider")}), s.comp("StaminaCanvasFix")]
    for name, type_name, values in READOUTS:
        w.group(s, name, hud, [s.comp(type_name, dict(values, textColor=[1, 1, 1, 1]))])
    shield = w.group(s, "ShieldPanel", hud, at=(300, -200), size=(200, 60), anchor="top_left", stretch=False)
    w.text(s, "ShieldCount", shield, "3", size=(200, 60))
    # Shown by a head shot; it puts itself away after a second.
    headshot = w.image(s, "Headshot", hud, (0, 200), (140, 140), active=False, sprite="HudHeadshot",
                       components=[s.comp("timedDeactivate", {"time": 1})])
    w.text(s, "HeadshotLabel", headshot, "HEADSHOT", (0, -100), (400, 60), font_size=44)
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
        "runButton": fields["m_RunButton"]["id"], "jumputton": fields["m_JumpButton"]["id"],
        "zoomButton1": fields["m_ZoomButton"]["id"], "zoomButton2": zoom2,
        "weaponswap1": fields["m_LeftSwapButton"]["id"], "weaponswap2": fields["m_RightSwapButton"]["id"],
    }, True))
    w.add_component(s, hud, s.comp("toggleControls"))
    return {"hud": hud, "cubes": cube_panel, "look": look, "complete": complete, "bars": bars, "shield": shield, "headshot": headshot,
            "death_popups": death_popups, "buttons": buttons, "touch_only": touch_only}


def _cube_panel(s, hud):
    """The cube balance in the top-right corner: the cube picture and the counter that counts up
    as cubes are collected. Returns the panel id."""
    panel = w.group(s, "CubePanel", hud, at=(-200, -180), size=(300, 80), anchor="top_right", stretch=False)
    w.image(s, "CubeIcon", panel, (-110, 0), (70, 70), sprite="ShopCube")
    label = w.text(s, "CubesLabel", panel, "x 0", (40, 0), (220, 80), font_size=44)
    w.add_component(s, panel, s.comp("CubePickupUI", {
        "label": _ref(label, "Text"), "panel": _ref(label, "RectTransform"),
        "EarningColor": [0, 1, 0, 1], "SpendingColor": [1, 0, 0, 1]}))
    return panel


def _look_pad(s, hud):
    """The right half of the screen as the look pad: the touch-controls area whose drags turn the
    camera, and the drag tracker the root keeps. `toggleControls` switches the area (its first
    behaviour) on only where touches are the controls. Returns the pad's id."""
    pad = w.group(s, "TouchControls", hud, anchor=(0.5, 0), pivot=(0, 0), size=(0, 0), stretch=False)
    obj = s.find(pad)
    rect = obj["components"][0]["fields"]
    rect.update({"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    obj["components"] += [s.comp("TouchZone"), s.comp("Image", {"color": [1, 1, 1, 0], "raycastTarget": True}),
                          s.comp("UIMovementTouch")]
    return pad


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
    for name, method, at, label in [("Restart", "RestartLevel", (-300, -420), "Restart"),
                                    ("Menu", "ReturnToMenu", (0, -420), "Menu"),
                                    ("Resume", "ClosePauseCanvas", (300, -420), "Resume"),
                                    ("StepLeft", "LeftWeaponButton", (-600, 20), "<"),
                                    ("StepRight", "RightWeaponButton", (600, 20), ">"),
                                    ("OtherGameLink", "OpenOtherGameLink", (500, -260), "Play it")]:
        w.button(s, name, pause, at, on_click=[w.bind(_ref(pause, "PauseManager"), method)], label=label)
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
    # The cube balance over the play column.
    w.image(s, "CubesIcon", menu, (-80, 250), (60, 60), sprite="ShopCube")
    w.text(s, "CubesAmount", menu, "", (60, 250), (200, 70), components=[s.comp("CubesAmountText")])
    for name, method, x in [("Credits", "CreditButton", -560), ("RateUs", "Rateus", 0), ("MoreGames", "Moregames", 560)]:
        w.button(s, name, menu, (x, 60), anchor="bottom", pivot=(0.5, 0), label=LABELS.get(name, name),
                 on_click=[w.bind(_ref(menu, "UIMenu"), method)])
    # The cube balance on the menu's left, popping in as the menu shows.
    cubes = w.group(s, "CubesAmount", menu, at=(40, 200), size=(300, 80), anchor="left", stretch=False,
                    components=[s.comp("Animation", {"clip": {"resource": "CubesAmount"}}),
                                s.comp("CurrencyScaleAnimation")])
    w.image(s, "CubeIcon", cubes, (-110, 0), (70, 70), sprite="ShopCube")
    w.text(s, "CubesAmountText", cubes, "", (40, 0), (220, 80), font_size=44, components=[s.comp("CubesAmountText")])
    # On the first showing a bar fills under the play column; once full it asks the ads manager
    # for its app-open ad and goes.
    opening = w.slider(s, "OpeningBar", menu, 0, 1, at=(0, -320), size=(600, 30), interactable=False, value=0)
    w.add_component(s, opening, s.comp("ImageFillController", {
        "fillSlider": _ref(opening, "Slider"), "targetFillValue": 1, "fillingTime": 2,
        "AfterLoading": [w.bind(_ref(opening, "ImageFillController"), "ShowBanner")]}))
    # The opener comes first so the open popup covers it.
    opener = w.button(s, "SettingsButton", menu, (40, 60), (200, 90), "bottom_left", label="Settings")
    settings = w.panel(s, "Settings", menu, (0, 0), stretch=True)
    w.component(s.find(opener), "Button")["fields"] = {"onClick": [w.bind(settings, "SetActive", True)]}
    w.add_component(s, menu, s.comp("UIMenu", {
        "playButton": _ref(buttons["Play"], "UIButton"), "tutorialButton": _ref(buttons["Tutorial"], "UIButton"),
        "weaponButton": _ref(buttons["Weapons"], "UIButton")}, True))
    trailer = s.find(buttons["Tutorial"])
    w.add_component(s, menu, s.comp("TextScalingMenuScript", {
        "m_VideoGameTrailerText": _ref(next(o["id"] for o in s.objects if o.get("parent") == trailer["id"]), "Text")}))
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
    # The touch stick's size, from large (0) to small (19).
    w.text(s, "StickSizeLabel", sliders, "Stick size", (-620, -70), (300, 60))
    stick_size = w.slider(s, "StickSize", sliders, 0, 19, True, (0, -70), (800, 60), value=10)
    stick = next(c for o in s.objects for c in o.get("components", []) if c["type"] == "Joystick")
    stick["fields"]["sliderRadius"] = _ref(stick_size, "Slider")
    fps_label = w.text(s, "FpsText", settings, "FPS", (-200, -170), (200, 60))
    switch = w.button(s, "FpsSwitch", settings, (60, -170), (240, 90), on_click=[w.bind(manager, "ToggleFPS")])
    halves = [w.image(s, half, switch, (x, 0), (120, 90)) for half, x in [("Left", -60), ("Right", 60)]]
    w.add_component(s, switch, s.comp("ToggleUIButton", {"m_Buttons": halves}))
    rate_button = w.button(s, "Rate", settings, (0, -290), (300, 90), label="Rate us", on_click=[
        w.bind(manager, "RateUsClicked"), w.bind(_ref(rate_us, "RateUsManager"), "Prompted"),
        w.bind(rate_us, "SetActive", True)])
    # Bottom corner: the online layer keeps the top edge above every menu popup.
    w.button(s, "Close", settings, (-40, 40), (160, 90), "bottom_right", label="Close",
             on_click=[w.bind(manager, "CloseButtonClicked")])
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
    # Drawn over each scene's own canvas, so the root's popups lie on top wherever they open.
    root = w.canvas(s, "UI", sorting=1)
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
    stars = [w.button(s, "Star%d" % (i + 1), rate_us, (-360 + 180 * i, 150), (150, 150), sprite="StarGrey",
                      on_click=[w.bind(rate_ref, "SetStars", i)]) for i in range(5)]
    panel_a = w.group(s, "Stars", rate_us)
    w.button(s, "DontAskAgain", panel_a, (0, -60), (360, 90), label="Don't ask again",
             on_click=[w.bind(rate_ref, "DontAskAgain")])
    panel_b = w.group(s, "Message", rate_us, active=False)
    message = w.text(s, "MessageText", panel_b, "", (0, -50), (1000, 80))
    face = w.image(s, "Face", panel_b, (-300, -210), (140, 140))
    w.button(s, "ConfirmEmail", panel_b, (200, -210), (300, 90), label="OK", on_click=[w.bind(rate_ref, "ConfirmEmail")])
    w.button(s, "Close", rate_us, (-20, -20), (140, 80), "top_right", label="X", on_click=[w.bind(rate_ref, "Close")])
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
        "m_OnScreenControls": g["touch_only"],
        "m_MovementSlider": _ref(movement, "Slider"), "m_CameraSlider": _ref(camera, "Slider"),
        "gameplay": _ref(g["hud"], "UIGamePlay"), "loader": _ref(loading, "UILoading"),
        "rateUs": _ref(rate_us, "RateUsManager"), "invulnerabilityPanel": g["shield"],
        "m_CubeUIManager": _ref(g["cubes"], "CubePickupUI"), "m_CameraMovement": _ref(g["look"], "UIMovementTouch")}))
    streak_radar.add_hud_extras(s, g["hud"], root)
    _toasts(s, root)
    # The button textures of the death and level-won screens, kept for the whole run.
    s.add("TextureManager", [s.comp("TextureManager", {
        "m_DeathScriptTextureButtons": [{"resource": "ShopSlotOff"}, {"resource": "ShopSlotOn"}],
        "m_LevelWonTextureButtons": [{"resource": "StarGold"}, {"resource": "StarGrey"}]})])
    return root


def _toasts(s, root):
    """The short toast along the bottom (gone after two seconds) and the popup message with its
    close button, over every other canvas of the root, with the controller the online code calls."""
    holder = w.canvas(s, "Toasts", sorting=50, parent=root)
    toast = w.panel(s, "Toast", holder, (900, 110), (0, 160), "bottom", components=[s.comp("OnEnableScript")],
                    raycast=False)
    toast_text = w.text(s, "Message", toast, "", size=(860, 90))
    w.add_component(s, toast, s.comp("ToastUI", {"_infoMessage": _ref(toast_text, "Text")}))
    popup = w.panel(s, "ToastPopup", holder, (1000, 420))
    popup_text = w.text(s, "Message", popup, "", (0, 60), (920, 200))
    w.button(s, "Close", popup, (0, -130), (240, 90), label="OK", on_click=[w.bind(popup, "SetActive", False)])
    w.add_component(s, popup, s.comp("ToastUI", {"_infoMessage": _ref(popup_text, "Text")}))
    w.add_component(s, holder, s.comp("ToastUIController", {"toastUI": _ref(toast, "ToastUI"),
                                                            "PopUpUI": _ref(popup, "ToastUI")}))
    w.add_component(s, holder, s.comp("Toast", {"ToastUIController": _ref(holder, "ToastUIController")}))


def add_hud(s, player_body):
    """Adds the HUD for the player object `player_body`; returns the interface root id."""
    del player_body  # the HUD finds the player through the locator
    return add_interface_root(s)

"""The two death popups of the HUD: the save-me popup (continue through a rewarded ad, or decline,
before its countdown ends) and the second death popup (watch a video to continue, or close). Both
carry the continue logic's scene bindings; the UI manager gets its fields from `add_popups`."""

SCREEN = (1920, 1080)
CENTRE_X = SCREEN[0] // 2


def _ref(object_id, type_name):
    return {"id": object_id, "type": type_name}


def _rect(size):
    return {"sizeDelta": list(size)}


def _label(s, name, parent, text, position, size, font=40, active=True):
    """A text that takes no clicks, centred in its rectangle; returns the object id and its Text."""
    t = s.comp("Text", {"text": text, "fontSize": font, "alignment": "MiddleCenter", "raycastTarget": False}, True)
    oid = s.add(name, [s.comp("RectTransform", _rect(size)), t], (position[0], position[1], 0), parent,
                **({} if active else {"active": False}))
    return oid, _ref(t["id"], "Text")


def _button(s, name, parent, position, size, label, colour, target=None, type_name=None, method=None):
    """A clickable button with its label, bound to `type_name.method` on the object `target` when
    given; returns the object id, the Button reference and the label's Text reference."""
    binding = {"onClick": [{"target": _ref(target, type_name), "method": method}]} if target else None
    b = s.comp("Button", binding, True)
    oid = s.add(name, [s.comp("RectTransform", _rect(size)), s.comp("Image", {"color": colour}), b],
                (position[0], position[1], 0), parent)
    _, text = _label(s, "Label", oid, label, (0, 0), size)
    return oid, _ref(b["id"], "Button"), text


def _backdrop(s, parent):
    """The dimmed screen behind a popup; it takes the clicks meant for the game beneath."""
    s.add("Backdrop", [s.comp("RectTransform", _rect(SCREEN)), s.comp("Image", {"color": [0, 0, 0, 0.7]})],
          (CENTRE_X, SCREEN[1] // 2, 0), parent)


GREEN = [0.18, 0.6, 0.25, 1]
GREY = [0.35, 0.35, 0.38, 1]


def _save_me(s, hud, touch_controls):
    popup = s.add("SaveMe", [], None, hud, active=False)
    save_life = s.comp("SaveLifeScript", None, True)
    ui = s.comp("UISaveMe", None, True)
    _backdrop(s, popup)
    _label(s, "Title", popup, "You are down!", (CENTRE_X, 800), (1200, 110), font=72)
    _, countdown = _label(s, "SelfDestruct", popup, "", (CENTRE_X, 680), (1400, 70), font=36)
    go_on, _, go_on_text = _button(s, "Continue", popup, (CENTRE_X, 520), (560, 130), "Continue for free!", GREEN,
                                   popup, "SaveLifeScript", "SaveLife")
    notice, _ = _label(s, "NoInternet", popup, "No internet connection: no continue", (CENTRE_X, 520),
                       (1000, 80), active=False)
    _button(s, "Decline", popup, (CENTRE_X, 330), (400, 100), "No, thanks", GREY, popup, "SaveLifeScript", "DontSave")
    save_life["fields"] = {"saveText": go_on_text}
    ui["fields"] = {"touchController": touch_controls, "saveLife": _ref(save_life["id"], "SaveLifeScript"),
                    "saveButtonGameObject": go_on, "noInternetGameObject": notice,
                    "selfDestructLabel": countdown}
    s.find(popup)["components"] = [save_life, ui]
    return popup, _ref(save_life["id"], "SaveLifeScript")


def _watch_video(s, hud, touch_controls, save_life):
    popup = s.add("WatchVideo", [], None, hud, active=False)
    ui = s.comp("UIRemoveAdsGameplay", None, True)
    _backdrop(s, popup)
    _label(s, "Title", popup, "Watch a video to continue", (CENTRE_X, 760), (1400, 110), font=64)
    # Unbound: the popup subscribes to its press while it is shown.
    _, watch_button, _ = _button(s, "WatchVideoButton", popup, (CENTRE_X, 540), (560, 130), "Watch video", GREEN)
    notice, _ = _label(s, "NoInternet", popup, "No internet connection", (CENTRE_X, 540), (1000, 80),
                       active=False)
    _button(s, "Close", popup, (CENTRE_X, 350), (400, 100), "Close", GREY, popup, "UIRemoveAdsGameplay", "ClosePopup")
    ui["fields"] = {"touchController": touch_controls, "watchVideo": watch_button,
                    "noInternetGameObject": notice, "saveLife": save_life}
    s.find(popup)["components"] = [ui]
    return popup


def add_popups(s, hud, touch_controls):
    """Both popups under the HUD canvas `hud`, hidden; `touch_controls` is the object of the
    on-screen controls they hide while shown. Returns the UI manager's fields for them."""
    save_me, save_life = _save_me(s, hud, touch_controls)
    watch_video = _watch_video(s, hud, touch_controls, save_life)
    return {"saveMe": save_me, "m_SaveLifeButton": save_life, "removeAds": watch_video}

"""The two death popups of the HUD: the save-me popup (continue through a rewarded ad, or decline,
before its countdown ends) and the second death popup (watch a video to continue, or close). Each
is a dimmed panel over the whole HUD that takes the touches meant for the game beneath, and carries
the continue logic's scene bindings; the UI manager gets its fields from `add_popups`."""
from . import widgets as w

DIM = [0, 0, 0, 0.7]
GREEN = [0.18, 0.6, 0.25, 1]
GREY = [0.35, 0.35, 0.38, 1]


def _label(s, name, parent, value, at, size, font_size=40, active=True):
    """A text centred in its rectangle; returns its object id."""
    oid = w.text(s, name, parent, value, at, size, font_size=font_size, active=active)
    w.component(s.find(oid), "Text")["fields"]["alignment"] = "MiddleCenter"
    return oid


def _button(s, name, parent, at, size, label, colour, on_click=None):
    """A button with its label, bound to `on_click` when given; returns both object ids."""
    oid = w.button(s, name, parent, at, size, on_click=on_click)
    w.component(s.find(oid), "Image")["fields"] = {"color": colour}
    return oid, _label(s, "Label", oid, label, (0, 0), size)


def _save_me(s, hud, touch_controls):
    popup = w.image(s, "SaveMe", hud, stretch=True, size=(0, 0), active=False, raycast=True, fields={"color": DIM})
    save_life = s.comp("SaveLifeScript", None, True)
    _label(s, "Title", popup, "You are down!", (0, 260), (1200, 110), 72)
    countdown = _label(s, "SelfDestruct", popup, "", (0, 140), (1400, 70), 36)
    go_on, go_on_label = _button(s, "Continue", popup, (0, -20), (560, 130), "Continue for free!", GREEN,
                                 [w.bind(w.ref(popup, "SaveLifeScript"), "SaveLife")])
    notice = _label(s, "NoInternet", popup, "No internet connection: no continue", (0, -20), (1000, 80),
                    active=False)
    _button(s, "Decline", popup, (0, -210), (400, 100), "No, thanks", GREY,
            [w.bind(w.ref(popup, "SaveLifeScript"), "DontSave")])
    save_life["fields"] = {"saveText": w.ref(go_on_label, "Text")}
    w.add_component(s, popup, save_life)
    w.add_component(s, popup, s.comp("UISaveMe", {
        "touchController": touch_controls, "saveLife": w.ref(save_life["id"], "SaveLifeScript"),
        "saveButtonGameObject": go_on, "noInternetGameObject": notice,
        "selfDestructLabel": w.ref(countdown, "Text")}))
    return popup, w.ref(save_life["id"], "SaveLifeScript")


def _watch_video(s, hud, touch_controls, save_life):
    popup = w.image(s, "WatchVideo", hud, stretch=True, size=(0, 0), active=False, raycast=True,
                    fields={"color": DIM})
    _label(s, "Title", popup, "Watch a video to continue", (0, 220), (1400, 110), 64)
    # Unbound: the popup subscribes to its press while it is shown.
    watch, _ = _button(s, "WatchVideoButton", popup, (0, 0), (560, 130), "Watch video", GREEN)
    notice = _label(s, "NoInternet", popup, "No internet connection", (0, 0), (1000, 80), active=False)
    _button(s, "Close", popup, (0, -190), (400, 100), "Close", GREY,
            [w.bind(w.ref(popup, "UIRemoveAdsGameplay"), "ClosePopup")])
    w.add_component(s, popup, s.comp("UIRemoveAdsGameplay", {
        "touchController": touch_controls, "watchVideo": w.ref(watch, "Button"),
        "noInternetGameObject": notice, "saveLife": save_life}))
    return popup


def _earn_ammo(s, hud):
    """The earn-ammo button under the ammunition line. The weapon keeps it hidden while it has
    rounds or no connection, and refills through it once clip and reserve are empty."""
    button, _ = _button(s, "EarnAmmo", hud, (0, 0), (300, 90), "Free ammo", GREEN)
    rect = s.find(button)["components"][0]["fields"]
    rect.update({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [740, -140]})
    s.find(button)["active"] = False
    w.component(s.find(button), "Button")["fields"] = {"onClick": [w.bind(w.ref(button, "EarnAmmoScript"), "RewardAmmo")]}
    w.add_component(s, button, s.comp("EarnAmmoScript"))
    return w.ref(button, "EarnAmmoScript")


def add_popups(s, hud, touch_controls):
    """Both popups and the earn-ammo button under the HUD canvas `hud`, hidden; `touch_controls`
    is the object of the on-screen controls the popups hide while shown. Returns the UI manager's
    fields for them."""
    save_me, save_life = _save_me(s, hud, touch_controls)
    watch_video = _watch_video(s, hud, touch_controls, save_life)
    earn_ammo = _earn_ammo(s, hud)
    return {"saveMe": save_me, "m_SaveLifeButton": save_life, "removeAds": watch_video, "m_EarnAmmoButton": earn_ammo}

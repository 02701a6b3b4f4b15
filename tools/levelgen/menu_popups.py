"""Popups of the interface root that the menu and the first map open: the daily power-up offer
and the privacy-policy screen of the settings."""
from . import widgets as w

# The power-ups in the offer's order, with the popup's sprite field for each.
POWER_UPS = [("bullet", "Bullet", "spriteSpecialBullet"), ("bulletRIP", "DoubleDamage", "spriteDoubleDamage"),
             ("armor", "Armor", "spriteBodyArmor"), ("speed", "Sprint", "spriteSprint")]


def add_power_up_popup(s, canvas):
    """The offer card, the power-up canvas's first child: the offered power-up, earn and decline,
    the notice shown without internet, the congratulation and the close button they bring, and the
    row of the power-ups the player already owns. Returns the card's id."""
    popup = w.panel(s, "PowerUpPopup", canvas)
    offer = w.ref(popup, "PowerUpManager")
    title = w.text(s, "Title", popup, "Today's power-up", (0, 310), (900, 80), font_size=56)
    picture = w.image(s, "PowerUp", popup, (0, 130), (240, 240), sprite="PowerUpBullet")
    watch = w.text(s, "WatchVideoText", popup, "Yours until you fall", (0, -30), (900, 60), font_size=32)
    earn_panel = w.group(s, "Earn", popup)
    earn = w.button(s, "EarnButton", earn_panel, (-220, -170), (360, 100), label="Take it",
                    on_click=[w.bind(offer, "EarnPowerUp")])
    no_thanks = w.button(s, "NoThanks", earn_panel, (220, -170), (360, 100), label="No thanks",
                         on_click=[w.bind(offer, "NoThanks")])
    offline = w.text(s, "NoInternet", earn_panel, "No internet connection", (0, -170), (900, 60), active=False)
    congrats = w.text(s, "Congratulations", popup, "Power-up earned!", (0, -170), (900, 70), font_size=48,
                      active=False)
    close = w.button(s, "Close", popup, (-20, -20), (140, 80), "top_right", label="Close", active=False,
                     on_click=[w.bind(popup, "SetActive", False)])
    w.text(s, "OwnedLabel", popup, "Yours:", (-330, -320), (200, 60))
    for i, (kind, sprite, _) in enumerate(POWER_UPS):
        w.image(s, "Owned" + sprite, popup, (-150 + 110 * i, -320), (90, 90), sprite="PowerUpGrey" + sprite,
                components=[s.comp("PowerUpSwapScript", {"m_Type": kind, "m_Colour": {"resource": "PowerUp" + sprite},
                                                         "m_Grey": {"resource": "PowerUpGrey" + sprite}})])
    fields = {field: {"resource": "PowerUp" + sprite} for _, sprite, field in POWER_UPS}
    fields.update({
        "title": w.ref(title, "Text"), "image": w.ref(picture, "Image"), "panelCongratulations": congrats,
        "closeButton": close, "watchVideoTextObject": watch,
        "panelEarn": {"main": earn_panel, "buttonGameObject": earn, "noThanksGameObject": no_thanks,
                      "noInternetGameObject": offline},
    })
    w.add_component(s, popup, s.comp("PowerUpManager", fields))
    return popup


def add_privacy(s, settings):
    """The privacy screen over the settings popup and the button there that opens it: the game's
    policy on the left, the second text in its two parts on the right. Returns the button's id."""
    # The opener comes first so the open screen covers it.
    opener = w.button(s, "Privacy", settings, (0, -370), (300, 90), label="Privacy")
    screen = w.panel(s, "PrivacyPolicy", settings, (0, 0), stretch=True)
    w.component(s.find(opener), "Button")["fields"] = {"onClick": [w.bind(screen, "SetActive", True)]}
    policy = w.text(s, "PolicyText", screen, "", (-470, 20), (860, 760), font_size=28)
    w.add_component(s, policy, s.comp("UIPrivacyPolicy", {"label": w.ref(policy, "Text")}))
    second = w.text(s, "MoreText", screen, "", (470, 200), (860, 360), font_size=28)
    rest = w.text(s, "MoreTextRest", screen, "", (470, -180), (860, 360), font_size=28)
    w.add_component(s, second, s.comp("NewPrivacyPolicyController", {"privacyPolicyInfo2": w.ref(rest, "Text")}))
    w.button(s, "Close", screen, (-40, 40), (160, 90), "bottom_right", label="Close",
             on_click=[w.bind(screen, "SetActive", False)])
    return opener

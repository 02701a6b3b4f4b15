"""The daily power-up offer on the interface root's power-up canvas: the offered power-up's title
and picture, the earn and decline buttons (or, offline, a notice and the close button), the
congratulation shown after earning, and a row of the four power-ups, owned in colour and the rest
in grey."""
from . import widgets as w

# The offer's sprite fields, their pictures and the power-ups they show.
KINDS = [("spriteSpecialBullet", "PowerUpBullet", "bullet"), ("spriteDoubleDamage", "PowerUpDoubleDamage", "bulletRIP"),
         ("spriteBodyArmor", "PowerUpArmor", "armor"), ("spriteSprint", "PowerUpSprint", "speed")]


def offer_popup(s, canvas):
    """The canvas's first child, hidden until the first map opens it. Returns its id."""
    popup = w.panel(s, "PowerUpPopup", canvas)
    manager = w.ref(popup, "PowerUpManager")
    title = w.text(s, "Title", popup, "Power-up of the day", (0, 300), (900, 80), font_size=48)
    picture = w.image(s, "Picture", popup, (0, 110), (220, 220))
    earn = w.group(s, "Earn", popup)
    earn_button = w.button(s, "EarnButton", earn, (-220, -140), (360, 100), label="Take it",
                           on_click=[w.bind(manager, "EarnPowerUp")])
    decline = w.button(s, "NoThanks", earn, (220, -140), (360, 100), label="No thanks",
                       on_click=[w.bind(manager, "NoThanks")])
    offline = w.text(s, "NoInternet", earn, "No internet connection", (0, -140), (900, 80), active=False)
    congrats = w.text(s, "Congratulations", popup, "It is yours until you fall!", (0, -140), (900, 80),
                      active=False)
    close = w.button(s, "Close", popup, (-20, -20), (140, 80), "top_right", label="Close", active=False,
                     on_click=[w.bind(popup, "SetActive", False)])
    for i, (_, sprite, kind) in enumerate(KINDS):
        w.image(s, sprite, popup, (-270 + 180 * i, -300), (120, 120), components=[s.comp("PowerUpSwapScript", {
            "m_Type": kind, "m_Colour": {"resource": sprite}, "m_Grey": {"resource": sprite + "Grey"}})])
    fields = {"title": w.ref(title, "Text"), "image": w.ref(picture, "Image"),
              "panelCongratulations": congrats, "closeButton": close, "watchVideoTextObject": earn_button,
              "panelEarn": {"main": earn, "buttonGameObject": earn_button, "noThanksGameObject": decline,
                            "noInternetGameObject": offline}}
    fields.update({field: {"resource": sprite} for field, sprite, _ in KINDS})
    w.add_component(s, popup, s.comp("PowerUpManager", fields))
    return popup

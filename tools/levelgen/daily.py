"""The daily gift popup of "Menu": a strip of seven day tiles, the gift's amount and a collect
button. The manager checks the cycle once when the menu scene starts."""
from . import widgets as w

# Cubes given on day 1 to day 7 of the cycle.
REWARDS = [10, 20, 30, 40, 50, 75, 100]


def add_daily_reward(s):
    """Adds the popup (hidden until a gift is due) under a canvas of its own; returns the manager's
    object id."""
    canvas = w.canvas(s, "DailyReward", sorting=6)
    # The backdrop lets touches through to the menu: the gift is already given when it shows.
    popup = w.image(s, "DailyRewardPopUp", canvas, size=(1400, 800), active=False, fields={"color": w.PANEL})
    reward = w.text(s, "RewardText", popup, "", (0, 200), (1000, 70), font_size=48)
    earned = w.text(s, "EarnedCubesText", popup, "", (0, 280), (1000, 60), font_size=36)
    strip = w.group(s, "Days", popup)
    tiles, labels, amounts = [], [], []
    for i, amount in enumerate(REWARDS):
        tile = w.image(s, "Day%d" % (i + 1), strip, (-540 + 180 * i, 0), (160, 200), sprite="DailyUpcoming")
        label = w.text(s, "DayText", tile, "Day %d" % (i + 1), (0, 60), (160, 40))
        value = w.text(s, "Amount", tile, "x %d" % amount, (0, -60), (160, 40))
        tiles.append({"id": tile, "type": "Image"})
        labels.append({"id": label, "type": "Text"})
        amounts.append({"id": value, "type": "Text"})
    fields = {"day%dReward" % (i + 1): amount for i, amount in enumerate(REWARDS)}
    fields.update({
        "dailyRewardPopUp": popup,
        "rewardText": {"id": reward, "type": "Text"}, "earnedCubesText": {"id": earned, "type": "Text"},
        "days": tiles, "dayText": labels, "dayAmountText": amounts,
        "dailyPrevious": {"resource": "DailyPrevious"}, "dailyCurrent": {"resource": "DailyCurrent"},
        "dailyNext": {"resource": "DailyNext"}, "dailyUpcoming": {"resource": "DailyUpcoming"},
        "checkOnStart": True,
    })
    s.find(canvas)["components"] += [s.comp("DailyRewardManager", fields),
                                     s.comp("PlayAnimation", {"timeToClose": 2.0})]
    w.button(s, "Collect", popup, (0, -250), (320, 100), label="Collect",
             on_click=[w.bind(w.ref(canvas, "DailyRewardManager"), "ClosePopUp")])
    return canvas

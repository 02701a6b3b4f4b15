"""The daily gift popup of "Menu": a strip of seven day tiles, the gift's amount and a collect
button. The manager checks the cycle once when the menu scene starts."""

# Cubes given on day 1 to day 7 of the cycle.
REWARDS = [10, 20, 30, 40, 50, 75, 100]


def add_daily_reward(s):
    """Adds the popup (hidden until a gift is due) under a canvas of its own; returns the manager's
    object id."""
    canvas = s.add("DailyReward", [s.comp("Canvas"), s.comp("GraphicRaycaster")])
    # The backdrop lets touches through to the menu: the gift is already given when it shows.
    popup = s.add("DailyRewardPopUp", [s.comp("RectTransform", {"sizeDelta": [1400, 800]}),
                                       s.comp("Image", {"raycastTarget": False})],
                  (960, 540, 0), canvas, active=False)
    reward = s.add("RewardText", [s.comp("Text", {"text": "", "fontSize": 48})], (0, 200, 0), popup)
    earned = s.add("EarnedCubesText", [s.comp("Text", {"text": "", "fontSize": 36})], (0, 280, 0), popup)
    strip = s.add("Days", [], (0, 0, 0), popup)
    tiles, labels, amounts = [], [], []
    for i, amount in enumerate(REWARDS):
        tile = s.add("Day%d" % (i + 1), [s.comp("Image", {"sprite": {"resource": "DailyUpcoming"}})],
                     (-540 + 180 * i, 0, 0), strip)
        label = s.add("DayText", [s.comp("Text", {"text": "Day %d" % (i + 1)})], (0, 60, 0), tile)
        value = s.add("Amount", [s.comp("Text", {"text": "x %d" % amount})], (0, -60, 0), tile)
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
    s.add("Collect", [s.comp("RectTransform", {"sizeDelta": [320, 100]}), s.comp("Image"),
                      s.comp("Button", {"onClick": [{"target": {"id": canvas, "type": "DailyRewardManager"},
                                                     "method": "ClosePopUp"}]})],
          (0, -200, 0), popup)
    return canvas

"""The online layer of "Menu": the backend controller (with its referral flow) and its login
panels, the balance header and strip, the tournament board, the token wallet, the fortune wheel,
the share/referral/follow panels and the redeem panel. Only the header and the strip show at
start; every panel opens from their buttons."""
from . import flow
from . import widgets as w

# The wheel's sectors as the scene shows them; what a spin lands on is the server's.
WHEEL = [("Gold", 50), ("Life", 1), ("Energy", 5), ("Money", 10), ("Gem1", 1), ("Gold", 100), ("Energy", 10),
         ("Money", 25)]
# Sats unlocked per friend-invite target.
INVITE_REWARDS = [100, 250, 500]
FOLLOW_LINKS = [("Twitter", "https://twitter.com/vantrelgame"), ("Telegram", "https://t.me/vantrelgame"),
                ("YouTube", "https://www.youtube.com/@vantrelgame")]


# The wheel's reward categories by their stored number.
CATEGORY = {"None": 0, "Gold": 1, "Life": 2, "Energy": 3, "Gem1": 4, "Gem2": 5, "Gem3": 6, "Gem4": 7, "Money": 8}


def _ref(object_id, type_name):
    return w.ref(object_id, type_name)


def _text(s, name, parent, value="", position=(0, 0), size=36, anchor="centre"):
    return _ref(w.text(s, name, parent, value, position, (400, size + 24), anchor, font_size=size), "Text")


def _panel(s, name, parent, size=(1400, 800), active=False, closable=True):
    """A panel; unless its component closes it, a "Close" button in its corner hides it."""
    panel = w.panel(s, name, parent, size, active=active)
    if closable:
        _button(s, "Close", panel, panel, "SetActive", False, (-20, -20), anchor="top_right", size=(140, 80))
    return panel


def _button(s, name, parent, target, method, argument=None, position=(0, 0), anchor="centre", size=w.BUTTON):
    on_click = [w.bind(target, method, argument)] if method else None
    return w.button(s, name, parent, position, size, anchor, on_click=on_click,
                    label=name[:-len("Button")] if name.endswith("Button") else name)


def _opens(s, button, panel, *more):
    """Binds `button` to show `panel`, then the further bindings `more`."""
    w.component(s.find(button), "Button")["fields"] = {"onClick": [w.bind(panel, "SetActive", True)] + list(more)}


def _input(s, name, parent, position=(0, 0)):
    return _ref(w.input_field(s, name, parent, position), "InputField")


def _canvas(s, name, sorting=5):
    """The online layer's panels open over the menu."""
    return w.canvas(s, name, sorting=sorting)


def _backend(s):
    """The controller's root (kept across scenes with its panels) and its login/referral panels."""
    root = _canvas(s, "PlayfabGameController")
    me = _ref(root, "PlayfabGameController")
    loading = _panel(s, "LoadingCanvas", root, (1920, 1080), closable=False)
    _text(s, "LoadingText", loading, "Connecting...")
    name_panel = _panel(s, "UserNamePanel", root)
    name_field = _input(s, "UserNameField", name_panel, (0, 60))
    notice = _text(s, "UserNoticeText", name_panel, "", (0, 160))
    _button(s, "SetName", name_panel, me, "SetName", position=(0, -120))
    earn = _panel(s, "EarnSatPanel", root)
    _text(s, "EarnSatText", earn, "Play levels to earn sats")
    tutorial = _panel(s, "TutorialPanel", root)
    _text(s, "TutorialText", tutorial, "Earn sats and Tavro by playing")
    referral = _panel(s, "ReferralPanel", root)
    my_code = _text(s, "MyReferralCode", referral, "", (-100, 250))
    _button(s, "CopyCode", referral, _ref(root, "ReferralCodeDemo"), "CopyToClipBoard", position=(300, 250))
    group = w.group(s, "RedeemGroup", referral)
    code_field = _input(s, "InputReferralCode", group, (0, 60))
    redeem = _button(s, "RedeemCode", group, _ref(root, "ReferralCodeDemo"), "OnRedeemClicked", position=(0, -60))
    error = _text(s, "ReferralError", referral, "", (0, -200))
    redeemed = w.panel(s, "RedeemedReferralPanel", referral, (1000, 500))
    referred_by = _text(s, "ReferredBy", redeemed, "")
    s.find(root)["components"] += [
        s.comp("ReferralCodeDemo", {
            "redeem": _ref(redeem, "Button"), "redeemedReferralPanel": redeemed, "inputReferralCode": code_field,
            "myReferralCode": my_code, "referredBy": referred_by, "redeemGroup": _ref(group, "Transform"),
            "errorMsg": error}),
        s.comp("PlayfabGameController", {
            "loding_canva": loading, "UserNamePanel": name_panel, "EarnSatPanel": earn, "TutorialPanel": tutorial,
            "ReferralPanel": referral, "ReferPanel": referral, "ReferralCode": _ref(root, "ReferralCodeDemo"),
            "UserNameField": name_field, "UserNoticeText": notice})]
    return root


def _controller(s, root, fields):
    ctrl = next(c for c in s.find(root)["components"] if c["type"] == "PlayfabGameController")
    ctrl["fields"].update(fields)


def _header(s, backend):
    """The balance header with its panel buttons and the tournament button's countdown."""
    canvas = _canvas(s, "MenuHeader", sorting=0)
    me = _ref(canvas, "fetchBalance")
    sats = _text(s, "MenuSatValueTxt", canvas, "0 sats", (40, -40), anchor="top_left")
    tavro = _text(s, "TavroText", canvas, "0.00 tvr", (40, -110), anchor="top_left")
    # The panel buttons along the top edge, the tournament's below the right corner.
    for i, (name, method) in enumerate([("WithdrawButton", "RedeemPanel"), ("WheelButton", "LuckyPanel"),
                                        ("ShareButton", "SharePanel"), ("LeaderboardButton", "LeaderboardPanel"),
                                        ("ReferralButton", "OpenReferrelPanel"), ("FollowButton", "FollowAndWinPanel")]):
        _button(s, name, canvas, me, method, position=(-375 + 150 * i, -30), anchor="top", size=(140, 80))
    boards = _button(s, "LevelBoardsButton", canvas, None, None, position=(525, -30), anchor="top", size=(140, 80))
    timer = _button(s, "TournamentButton", canvas, me, "OpenTournament", position=(-40, -40), anchor="top_right")
    clock = [_text(s, n, timer, "00", (-90 + 60 * i, -70), 24)
             for i, n in enumerate(["MenuDays", "MenuHours", "MenuMinutes", "MenuSeconds"])]
    s.find(canvas)["components"].append(s.comp("fetchBalance", {
        "MenuSatValueTxt": sats, "tavroText": tavro, "_menudaysText": clock[0], "_menuHoursText": clock[1],
        "_menuMinutesText": clock[2], "_menuSecondsText": clock[3], "LeaderboardTimerBtn": timer}))
    del backend
    return boards


def _strip(s):
    # A band above the menu's bottom row.
    strip = _canvas(s, "MainMenuLeaderboard", sorting=0)
    me = _ref(strip, "MainMenuLeaderboard")
    name = _text(s, "UserProfileName", strip, "", (-600, 225), anchor="bottom")
    tavro = _text(s, "StripTavro", strip, "", (-300, 225), anchor="bottom")
    sats = _text(s, "StripSats", strip, "", (-60, 225), anchor="bottom")
    _button(s, "StripTournament", strip, me, "OpenTournament", position=(400, 225), anchor="bottom")
    s.find(strip)["components"].append(s.comp("MainMenuLeaderboard", {
        "userProfileName": name, "txt_tavro": tavro, "txt_sats": sats}))


def _tournament(s):
    """The board (rows made from a hidden template) and the entry offer. The offer's holder stays
    active: its first child is hidden for a player not enrolled, the second is the low-balance
    notice and the third the pay-fee offer."""
    root = _canvas(s, "TournamentBoard")
    board = _panel(s, "LeaderboardPanel", root)
    container = w.group(s, "LeaderboardContainer", board)
    row = w.image(s, "LeaderboardRow", board, size=(1200, 80), active=False)
    prize = w.image(s, "Prize", row, (-550, 0), (60, 60), active=False)
    cells = [_text(s, n, row, "", (x, 0)) for n, x in [("Rank", -450), ("Name", -100), ("Score", 400)]]
    s.find(row)["components"].append(s.comp("LeaderboardPlayerContainer", {
        "rankText": cells[0], "nameText": cells[1], "scoreText": cells[2], "prize": prize}))
    rank = _text(s, "URankTxt", board, "", (-400, -340))
    score = _text(s, "UScoreTxt", board, "", (300, -340))
    clock = [_text(s, n, board, "00", (-150 + 100 * i, 340))
             for i, n in enumerate(["DaysText", "HoursText", "MinutesText", "SecondsText"])]
    tutorial = _panel(s, "LeaderboardTutorial", root, (1000, 600))
    _text(s, "TutorialText", tutorial, "Pay the entry fee, then play: the best score of the week wins")
    entry = w.group(s, "TournamentEntry", root)
    _panel(s, "TournamentIntro", entry, (1000, 600))
    low = _panel(s, "LowBalance", entry, (1000, 600))
    low_text = _text(s, "LowBalanceText", low)
    fee = _panel(s, "EntryFee", entry, (1000, 600))
    fee_text = _text(s, "EntryFeeText", fee, "", (0, -100))
    reward_text = _text(s, "EntryRewardText", fee, "", (0, 60))
    prize_text = _text(s, "WinningPrizeText", fee, "", (0, 160))
    _button(s, "PayFee", fee, _ref(root, "MyLeaderboardManager"), "EnrollTournament", position=(0, -200))
    all_time = _all_time_board(s, root)
    _opens(s, _button(s, "AllTimeButton", board, None, None, position=(-20, 20), anchor="bottom_right",
                      size=(300, 80)), all_time)
    s.find(root)["components"].append(s.comp("MyLeaderboardManager", {
        "leaderboardTutorial": tutorial, "leaderboardContainer": _ref(container, "Transform"),
        "leaderboardScoreUI": _ref(row, "LeaderboardPlayerContainer"), "URankTxt": rank, "UScoreTxt": score,
        "daysText": clock[0], "HoursText": clock[1], "MinutesText": clock[2], "SecondsText": clock[3],
        "isTimerActive": True, "LeaderboardPanel": board, "EntryFee": fee}))
    return {"LeaderboardPanel": board, "go_leaderboard": entry, "lowBalanceText": low_text,
            "entryFeeText": fee_text, "entryRewardText": reward_text, "winningPrizeText": prize_text}


ALL_TIME_ROWS = 10


def _all_time_board(s, root):
    """The all-time board of the weekly score: the top ten and the player's own row, asked for
    each time it opens."""
    panel = _panel(s, "AllTimeBoard", root)
    me = _ref(panel, "LeaderboardManager")
    _text(s, "AllTimeTitle", panel, "All time", (0, -50), 48, anchor="top")
    winner = _text(s, "WinnerTxt", panel, "", (0, 270))
    rows = [[_text(s, "%s%d" % (n, i + 1), panel, "", (x, 200 - 48 * i), 28) for n, x in
             [("Rank", -450), ("Name", -100), ("Score", 400)]] for i in range(ALL_TIME_ROWS)]
    own = [_text(s, n, panel, "", (x, -330)) for n, x in [("UNameRank", -450), ("UName", -100), ("UNameScore", 400)]]
    w.add_component(s, panel, s.comp("LeaderboardManager", {
        "WinnerTxt": winner, "URankTxt": own[0], "UNameTxt": own[1], "UScoreTxt": own[2],
        "RankTxt": [r[0] for r in rows], "NameTxt": [r[1] for r in rows], "ScoreTxt": [r[2] for r in rows]}))
    w.add_component(s, panel, s.comp("OnEnableScriptLeaderboard", {"InvokeFunc": [w.bind(me, "GetTopPlayers")]}))
    return panel


# The six-level boards: a page per level and the three periods, rows as the platform would fill them.
LEVEL_PAGES = 6
LEVEL_BOARD_ROWS = 10
PERIODS = ["LdrBrdTodayBtn", "LdrBrdWeekBtn", "LdrBrdAllTimeBtn"]
LEVEL_BOARD_CUBES = 50


def _level_boards(s, opener):
    """The six-level leaderboard popup over the menu, opened by the header's button."""
    root = _canvas(s, "LevelBoards")
    popup = _panel(s, "SixLevelsLeaderboard", root, (1700, 1000))
    me = _ref(popup, "AllLeaderboardsManager")
    toggles = []
    for i in range(LEVEL_PAGES):
        name = "Lvl%dBtn" % (i + 1)
        button = w.button(s, name, popup, (-625 + 200 * i, -40), (180, 80), "top", label="Level %d" % (i + 1))
        w.component(s.find(button), "Button")["fields"] = {"onClick": [w.bind(me, "OnClick", {"id": button})]}
        # The mark under the selected page; it shows, it takes no touch.
        mark = w.image(s, "Selected", button, (0, -46), (150, 8), fields={"color": [1, 1, 1, 1]})
        w.add_component(s, mark, s.comp("Toggle", {"isOn": i == 0, "interactable": False, "graphic": _ref(mark, "Image")}))
        toggles.append(_ref(mark, "Toggle"))
    _button(s, "NextPage", popup, me, "pageChange", position=(580, -150), anchor="top", size=(220, 70))
    highlights = []
    for i, name in enumerate(PERIODS):
        button = w.button(s, name, popup, (-300 + 300 * i, -150), (260, 70), "top",
                          label=["Today", "Week", "All time"][i])
        w.component(s.find(button), "Button")["fields"] = {"onClick": [w.bind(me, "OnClick", {"id": button})]}
        highlights.append(w.image(s, "Highlight", button, (0, -40), (220, 6), active=i == 2,
                                  fields={"color": [1, 1, 1, 1]}))
    info = _text(s, "LevelBoardInfo", popup, "Level 1", (0, -230), 36, anchor="top")
    grid = w.group(s, "LevelBoardGrid", popup, at=(0, 20), size=(1200, 480), stretch=False)
    for i in range(LEVEL_BOARD_ROWS):
        row = w.group(s, "Row%d" % (i + 1), grid, at=(0, -24 - 48 * i), size=(1200, 44), anchor="top", stretch=False)
        icon = w.image(s, "Icon", row, (-520, 0), (60, 40))
        _text(s, "Rank", icon, "", size=24)
        _text(s, "Name", row, "", (-100, 0), 28)
        _text(s, "Score", row, "", (400, 0), 28)
        w.image(s, "Marker", row, (560, 0), (30, 30))
    log = _text(s, "LevelBoardLog", popup, "", (40, 40), 20, anchor="bottom_left")
    cubes = _text(s, "LevelBoardCubes", popup, "", (-460, 60), 36, anchor="bottom_right")
    # The popup listens to these two itself while it is shown.
    plus = _button(s, "PlusCubes", popup, None, None, position=(-240, 40), anchor="bottom_right", size=(160, 80))
    upgrades = _button(s, "WeaponUpgrades", popup, None, None, position=(0, 40), anchor="bottom", size=(360, 80))
    login = _button(s, "ButtonLogIn", popup, None, None, position=(40, 120), anchor="bottom_left", size=(200, 70))
    w.component(s.find(login), "Button")["fields"] = {"onClick": [w.bind(me, "OnClick", {"id": login})]}
    w.add_component(s, popup, s.comp("AllLeaderboardsManager", {
        "rewaredCubes": LEVEL_BOARD_CUBES, "grid": _ref(grid, "Transform"), "buttonSelected": toggles,
        "buttonModeSelected": highlights, "info": info, "messageLog": log, "cubesLabel": cubes,
        "weaponUpgradesButton": _ref(upgrades, "Button"), "plusCubesButtons": _ref(plus, "Button")}))
    _opens(s, opener, popup, w.bind(me, "AnalyticsForLeaderboard"))


def _wallet(s):
    """The token wallet screen and the bridge to the wallet app."""
    root = _canvas(s, "TokenWallet")
    screen = _panel(s, "WalletScreen", root)
    withdraw = w.panel(s, "WithdrawTavroPanel", screen, (1000, 500), active=True)
    amount = _input(s, "WithdrawAmount", withdraw, (-100, 60))
    currency = _text(s, "CurrencyText", withdraw, "Tavro", (350, 60))
    error = _text(s, "WalletError", withdraw, "", (0, 160))
    _button(s, "WithdrawTavro", withdraw, _ref(root, "MainScriptTavroWallet"), "AmountValidate",
            position=(0, -100))
    message = w.panel(s, "WalletMessagePanel", screen, (1000, 500))
    header = _text(s, "MessageHeader", message, "", (0, 100))
    body = _text(s, "MessageBody", message, "")
    install = _panel(s, "WalletInstallPanel", screen, (1000, 500))
    _button(s, "InstallWallet", install, _ref(root, "mithdraw"), "OpenURL", position=(0, -100))
    # Sats leave through the payment service's cash-out, cubes through the redeem panel.
    cash_out = _button(s, "CashOutSats", screen, None, None, position=(-300, 60), anchor="bottom", size=(360, 90))
    redeem = _button(s, "RedeemCubes", screen, None, None, position=(300, 60), anchor="bottom", size=(360, 90))
    s.find(root)["components"] += [
        s.comp("MainScriptTavroWallet", {
            "withdrawPanel": withdraw, "messagePanel": message, "installPanel": install, "errorMessage": error,
            "withdrawlAmountInput": amount, "dropDownCurrencyText": currency,
            "withdrawlObject": _ref(root, "mithdraw")}),
        s.comp("mithdraw", {
            "InstallPanel": install, "WithdrawPanel": withdraw, "MessagePanel": message,
            "MessageHeaderText": header, "MessageBodyText": body,
            "mainScriptTavroWallet": _ref(root, "MainScriptTavroWallet")})]
    # A holder of the amount check the wallet app makes; no check of its own stands behind it.
    s.find(root)["components"].append(s.comp("CryptoTavroManager"))
    return {"parentPanel": screen, "withdrawPanel": withdraw, "messagePanel": message, "installPanel": install,
            "withdrawalObject": _ref(root, "mithdraw"), "errorMessage": error, "withdrawalAmountInput": amount,
            "dropDownCurrencyText": currency}, root, {"CashOutSats": cash_out, "RedeemCubes": redeem}


def _wheel(s):
    root = _canvas(s, "FortuneWheel")
    me = _ref(root, "GameController")
    # The wheel takes the whole screen: it is taller than the other panels.
    panel = w.panel(s, "WheelPanel", root, (0, 0), stretch=True)
    wheel = w.image(s, "Wheel", panel, (0, 40), (700, 700))
    piece = w.group(s, "WheelPiece", panel, active=False)
    amount = _text(s, "PieceAmount", piece, "", (0, 250))
    w.add_component(s, piece, s.comp("PieceObject", {"rewardAmount": amount}))
    header = _text(s, "RewardHeader", panel, "", (0, 440))
    cost = _text(s, "TurnCostText", panel, "", (300, -410))
    turn = _button(s, "TurnWheel", panel, me, "TurnWheel", position=(0, -410))
    popup = w.panel(s, "WheelRewardPopup", panel, (900, 600))
    reward = _text(s, "RewardPopupText", popup)
    _button(s, "ClaimReward", popup, me, "ClaimReward", position=(-150, -200))
    _button(s, "DoubleReward", popup, me, "CallRewardedAd", position=(150, -200))
    # The close button hides the panel rather than have the controller destroy it, so the header
    # opens the wheel again.
    close = _button(s, "CloseWheel", panel, me, "ClosePanel", position=(-40, -40), anchor="top_right")
    w.component(s.find(close), "Button")["fields"]["onClick"].append(w.bind(panel, "SetActive", False))
    _profile_strip(s, panel)
    _opens(s, _button(s, "RouletteButton", panel, None, None, position=(40, 40), anchor="bottom_left",
                      size=(300, 90)), _roulette(s, root))
    s.find(root)["components"].append(s.comp("GameController", {
        "PiecesOfWheel": [{"rewardCategory": CATEGORY[c], "rewardAmount": a, "rewardChance": 10} for c, a in WHEEL],
        "wheelParent": wheel, "piecePrefab": piece, "turnCost": 0, "popupPanel": popup,
        "turnButton": _ref(turn, "Button"), "rewardTextHeader": header, "rewardTextPopup": reward,
        "turnCostText": cost}))
    return {"LuckyWheelPanel": panel}


# The profile strip's elements, by the strip's own category numbers.
PROFILE = [("Gold", 1), ("Energy", 2), ("Life", 3), ("Gem1", 4), ("Gem2", 5), ("Gem3", 6), ("Gem4", 7), ("Money", 8)]


def _profile_strip(s, panel):
    """A strip down the wheel's left side: one element per reward category the wheel offers."""
    strip = w.group(s, "ProfileStrip", panel, at=(40, 0), size=(220, 880), anchor="left", stretch=False)
    elements = []
    for i, (category, number) in enumerate(PROFILE):
        element = w.image(s, category, strip, (0, 385 - 110 * i), (200, 90), active=False)
        _text(s, "Label", element, category, size=28)
        elements.append({"rewardType": number, "UIElement": element})
    w.add_component(s, strip, s.comp("UIProfileController", {"UIProfileElements": elements}))


ROULETTE_TORQUE = 900
ROULETTE_BRAKE = 180


def _roulette(s, root):
    """The physics roulette: an ad's reward pushes it round once; it pays nothing."""
    panel = _panel(s, "RoulettePanel", root, (1000, 900))
    wheel = w.image(s, "RouletteWheel", panel, (0, 60), (560, 560), components=[
        s.comp("Rigidbody2D", {"gravityScale": 0, "angularDrag": 0})])
    w.add_component(s, wheel, s.comp("Roulette", {"RotatePower": ROULETTE_TORQUE, "StopPower": ROULETTE_BRAKE,
                                                  "rbody": _ref(wheel, "Rigidbody2D")}))
    _button(s, "SpinRoulette", panel, _ref(wheel, "Roulette"), "Rotete", position=(0, 60), anchor="bottom")
    return panel


def _share(s):
    """The share-and-invite panel and the follow panel with its rewarding links."""
    root = _canvas(s, "SharePanels")
    share = _panel(s, "SharePanel", root)
    locks = [w.image(s, "Lock%d" % (i + 1), share, (-300 + 300 * i, 0), (200, 200))
             for i in range(len(INVITE_REWARDS))]
    invited = _text(s, "TotalInvitedTxt", share, "0", (0, 200))
    _button(s, "ShareCode", share, _ref(share, "ShareManager"), "ShareBtn", position=(0, -250))
    s.find(share)["components"] += [s.comp("ShareManager", {
        "Locks": locks, "RewardSats": INVITE_REWARDS, "TotalInvitedTxt": invited}), s.comp("socioshare")]
    follow = _panel(s, "FollowAndWinPanel", root)
    for i, (name, url) in enumerate(FOLLOW_LINKS):
        link = w.button(s, name + "Link", follow, (0, 200 - 150 * i), (400, 90))
        check = w.image(s, "Check", link, (240, 0), (60, 60), active=False)
        w.component(s.find(link), "Button")["fields"] = {"onClick": [w.bind(_ref(link, "OpenUrl"), "VisitUrl")]}
        w.add_component(s, link, s.comp("OpenUrl", {"url": url, "isRewarding": True, "checkImage": check}))
    return {"SharePanel": share, "FollowAndWinPanel": follow}


def _redeem(s):
    """The cube redeem panel: the method choice, then the values and the once-a-day line."""
    root = _canvas(s, "RedeemPanels")
    me = _ref(root, "RedeemPanelController")
    methods = _panel(s, "MethodPanel", root)
    _button(s, "LightningMethod", methods, me, "onChooseMethod", 0, (0, 0))
    redeem = _panel(s, "RedeemPanel", root, closable=False)
    usd = _text(s, "USDtxt", redeem, "", (-220, 250))
    btc = _text(s, "BTCtxt", redeem, "", (220, 250))
    notice = _text(s, "RedeemNotice", redeem, "", (0, 120))
    day = _text(s, "RedeemDayText", redeem, "", (0, 20))
    w.add_component(s, day["id"], s.comp("DayChecker", {"remainingTimeText": day}))
    request = _button(s, "RequestRedeem", redeem, me, "onRequestRedeem", position=(0, -160))
    w.component(s.find(request), "Button")["fields"]["onClick"].append(w.bind(_ref(day["id"], "DayChecker"), "SetTime"))
    # Its own close does nothing, so the button also hides the panel.
    close = _button(s, "CloseRedeem", redeem, me, "OnClose", position=(-20, -20), anchor="top_right", size=(140, 80))
    w.component(s.find(close), "Button")["fields"]["onClick"].append(w.bind(redeem, "SetActive", False))
    s.find(root)["components"].append(s.comp("RedeemPanelController", {
        "methodPanel": methods, "redeemPanel": redeem, "noticeTxt": notice, "USDtxt": usd, "BTCtxt": btc}))
    return methods


# The cash-out's lock after a full day's payout: until the server's next day at the latest.
COOLDOWN_HOURS = 24
PAYMENT_CLIENT = "vantrel-game"
PAYMENT_REDIRECT = "vantrel://zbd-login"


def _cash_out(s, backend, parent):
    """The satoshi cash-out: the payment login, the day's bar, the withdraw button with its
    cooldown, and the notice the payout answers with. Opening it fills the bar."""
    controller = _ref(backend, "PlayfabGameController")
    panel = _panel(s, "SatoshiCashOut", parent)
    _text(s, "CashOutTitle", panel, "Cash out sats", (0, -50), 48, anchor="top")
    tag = _text(s, "GamerTagText", panel, "", (-300, 250))
    email = _text(s, "EmailText", panel, "", (200, 250))
    slider = w.slider(s, "FillSlider", panel, at=(0, 130), size=(800, 40), interactable=False)
    fill = _text(s, "FillText", panel, "", (0, 70))
    withdraw = _button(s, "WithdrawSats", panel, controller, "WithdrawAll", position=(0, -60))
    label = _text(s, "TimeLabel", panel, "", (0, -150), 28)
    bar = w.image(s, "CooldownBar", panel, (0, -210), (800, 24),
                  fields={"type": 3, "fillMethod": 0, "fillAmount": 0})  # filled, horizontally
    notice = _panel(s, "CashOutNotice", panel, (900, 300))
    error = _text(s, "CashOutNoticeText", notice, "", (0, -10))
    login = s.add("ZBDLogin", [
        s.comp("ZBDLoginController", {"clientId": PAYMENT_CLIENT, "redirectUrl": PAYMENT_REDIRECT,
                                      "emailText": email, "GamerTagText": tag, "WannaUseFirebase": True}),
        s.comp("FireBaseDatabaseController")])
    _button(s, "ZBDLoginButton", panel, _ref(login, "ZBDLoginController"), "LoginViaBrowser",
            position=(-20, -120), anchor="top_right", size=(300, 80))
    w.add_component(s, panel, s.comp("TimeManger"))
    w.add_component(s, panel, s.comp("TimeCashOutMnager", {
        "timeLabel": label, "timerButton": _ref(withdraw, "Button"), "_progress": _ref(bar, "Image"),
        "hours": COOLDOWN_HOURS, "DataName": "CashOutStart", "DataName_2": "CashOutDay"}))
    w.add_component(s, panel, s.comp("OnEnableScriptLeaderboard", {"InvokeFunc": [w.bind(controller, "OnOpenWithdrawPanel")]}))
    return panel, {"ErrorMsg": error, "NoticeMsg": notice, "FillSlider": _ref(slider, "Slider"), "FillText": fill}


def _no_connection(s):
    """The notice shown while the device cannot reach the internet: a strip under the header, so
    the menu's own buttons stay in reach while it shows."""
    root = _canvas(s, "InternetChecking", sorting=20)
    panel = w.panel(s, "InternetConnectionPanel", root, (800, 90), at=(0, -150), anchor="top")
    _text(s, "NoInternetText", panel, "No internet connection", (-80, 0), 36)
    _button(s, "Close", panel, panel, "SetActive", False, (-10, 0), anchor="right", size=(140, 70))
    s.find(root)["components"].append(s.comp("InternetChecking", {
        "InternetConnectionPanel": panel, "probeUrl": flow.PROBE_URL}))


def add_online_menu(s):
    """Adds the online layer to the menu scene; returns the backend controller's object id."""
    backend = _backend(s)
    boards = _header(s, backend)
    _strip(s)
    _level_boards(s, boards)
    fields = _tournament(s)
    wallet, wallet_root, openers = _wallet(s)
    fields.update(wallet)
    fields.update(_wheel(s))
    fields.update(_share(s))
    cash_out, cash_fields = _cash_out(s, backend, wallet_root)
    fields.update(cash_fields)
    _opens(s, openers["CashOutSats"], cash_out)
    _opens(s, openers["RedeemCubes"], _redeem(s))
    _no_connection(s)
    _controller(s, backend, fields)
    return backend

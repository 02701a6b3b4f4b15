"""The online layer of "Menu": the backend controller (with its referral flow) and its login
panels, the balance header and strip, the tournament board, the token wallet, the fortune wheel,
the share/referral/follow panels and the redeem panel. Only the header and the strip show at
start; every panel opens from their buttons."""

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
    return {"id": object_id, "type": type_name}


def _text(s, name, parent, value="", position=(0, 0, 0), size=36):
    return _ref(s.add(name, [s.comp("Text", {"text": value, "fontSize": size})], position, parent), "Text")


def _panel(s, name, parent, size=(1400, 800), active=False, closable=True):
    """A panel; unless its component closes it, a "Close" button in its corner hides it."""
    panel = s.add(name, [s.comp("RectTransform", {"sizeDelta": list(size)}), s.comp("Image")],
                  (960, 540, 0) if parent is None else (0, 0, 0), parent, active=active)
    if closable:
        _button(s, "Close", panel, panel, "SetActive", False, (size[0] / 2 - 80, size[1] / 2 - 60, 0))
    return panel


def _button(s, name, parent, target, method, argument=None, position=(0, 0, 0)):
    binding = {"target": target, "method": method}
    if argument is not None:
        binding["argument"] = argument
    return s.add(name, [s.comp("RectTransform", {"sizeDelta": [240, 90]}), s.comp("Image"),
                        s.comp("Button", {"onClick": [binding]})], position, parent)


def _input(s, name, parent, position=(0, 0, 0)):
    return _ref(s.add(name, [s.comp("Image"), s.comp("InputField")], position, parent), "InputField")


def _canvas(s, name):
    return s.add(name, [s.comp("Canvas"), s.comp("GraphicRaycaster")])


def _backend(s):
    """The controller's root (kept across scenes with its panels) and its login/referral panels."""
    root = _canvas(s, "PlayfabGameController")
    me = _ref(root, "PlayfabGameController")
    loading = _panel(s, "LoadingCanvas", root, (1920, 1080), closable=False)
    _text(s, "LoadingText", loading, "Connecting...")
    name_panel = _panel(s, "UserNamePanel", root)
    name_field = _input(s, "UserNameField", name_panel, (0, 60, 0))
    notice = _text(s, "UserNoticeText", name_panel, "", (0, 160, 0))
    _button(s, "SetName", name_panel, me, "SetName", position=(0, -120, 0))
    earn = _panel(s, "EarnSatPanel", root)
    _text(s, "EarnSatText", earn, "Play levels to earn sats")
    tutorial = _panel(s, "TutorialPanel", root)
    _text(s, "TutorialText", tutorial, "Earn sats and Tavro by playing")
    referral = _panel(s, "ReferralPanel", root)
    my_code = _text(s, "MyReferralCode", referral, "", (0, 280, 0))
    _button(s, "CopyCode", referral, _ref(root, "ReferralCodeDemo"), "CopyToClipBoard", position=(300, 280, 0))
    group = s.add("RedeemGroup", [s.comp("RectTransform")], (0, 0, 0), referral)
    code_field = _input(s, "InputReferralCode", group, (0, 60, 0))
    redeem = s.add("RedeemCode", [s.comp("Image"), s.comp("Button", {"onClick": [
        {"target": _ref(root, "ReferralCodeDemo"), "method": "OnRedeemClicked"}]})], (0, -60, 0), group)
    error = _text(s, "ReferralError", referral, "", (0, -200, 0))
    redeemed = s.add("RedeemedReferralPanel", [s.comp("Image")], (0, 0, 0), referral, active=False)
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
    canvas = _canvas(s, "MenuHeader")
    me = _ref(canvas, "fetchBalance")
    sats = _text(s, "MenuSatValueTxt", canvas, "0 sats", (-700, 500, 0))
    tavro = _text(s, "TavroText", canvas, "0.00 tvr", (-450, 500, 0))
    x = -200
    for name, method in [("WithdrawButton", "RedeemPanel"), ("WheelButton", "LuckyPanel"),
                         ("ShareButton", "SharePanel"), ("LeaderboardButton", "LeaderboardPanel"),
                         ("ReferralButton", "OpenReferrelPanel"), ("FollowButton", "FollowAndWinPanel")]:
        _button(s, name, canvas, me, method, position=(x, 500, 0))
        x += 150
    timer = _button(s, "TournamentButton", canvas, me, "OpenTournament", position=(800, 400, 0))
    clock = [_text(s, n, timer, "00", (-90 + 60 * i, -60, 0), 24)
             for i, n in enumerate(["MenuDays", "MenuHours", "MenuMinutes", "MenuSeconds"])]
    s.find(canvas)["components"].append(s.comp("fetchBalance", {
        "MenuSatValueTxt": sats, "tavroText": tavro, "_menudaysText": clock[0], "_menuHoursText": clock[1],
        "_menuMinutesText": clock[2], "_menuSecondsText": clock[3], "LeaderboardTimerBtn": timer}))
    del backend


def _strip(s):
    strip = s.add("MainMenuLeaderboard", [s.comp("Canvas"), s.comp("GraphicRaycaster")], (0, -420, 0))
    me = _ref(strip, "MainMenuLeaderboard")
    name = _text(s, "UserProfileName", strip, "", (-600, 0, 0))
    tavro = _text(s, "StripTavro", strip, "", (-300, 0, 0))
    sats = _text(s, "StripSats", strip, "", (-100, 0, 0))
    _button(s, "StripTournament", strip, me, "OpenTournament", position=(300, 0, 0))
    s.find(strip)["components"].append(s.comp("MainMenuLeaderboard", {
        "userProfileName": name, "txt_tavro": tavro, "txt_sats": sats}))


def _tournament(s):
    """The board (rows made from a hidden template) and the entry offer. The offer's holder stays
    active: its first child is hidden for a player not enrolled, the second is the low-balance
    notice and the third the pay-fee offer."""
    root = _canvas(s, "TournamentBoard")
    board = _panel(s, "LeaderboardPanel", root)
    container = s.add("LeaderboardContainer", [s.comp("RectTransform")], (0, 0, 0), board)
    row = s.add("LeaderboardRow", [s.comp("RectTransform", {"sizeDelta": [1200, 80]}), s.comp("Image")],
                (0, 0, 0), board, active=False)
    prize = s.add("Prize", [s.comp("Image")], (-550, 0, 0), row, active=False)
    cells = [_text(s, n, row, "", (x, 0, 0)) for n, x in [("Rank", -450), ("Name", -100), ("Score", 400)]]
    s.find(row)["components"].append(s.comp("LeaderboardPlayerContainer", {
        "rankText": cells[0], "nameText": cells[1], "scoreText": cells[2], "prize": prize}))
    rank = _text(s, "URankTxt", board, "", (-400, -360, 0))
    score = _text(s, "UScoreTxt", board, "", (400, -360, 0))
    clock = [_text(s, n, board, "00", (-150 + 100 * i, 360, 0))
             for i, n in enumerate(["DaysText", "HoursText", "MinutesText", "SecondsText"])]
    tutorial = _panel(s, "LeaderboardTutorial", root, (1000, 600))
    _text(s, "TutorialText", tutorial, "Pay the entry fee, then play: the best score of the week wins")
    entry = s.add("TournamentEntry", [s.comp("RectTransform")], (960, 540, 0), root)
    s.add("TournamentIntro", [s.comp("Image")], (0, 0, 0), entry, active=False)
    low = s.add("LowBalance", [s.comp("Image")], (0, 0, 0), entry, active=False)
    low_text = _text(s, "LowBalanceText", low)
    fee = s.add("EntryFee", [s.comp("Image")], (0, 0, 0), entry, active=False)
    fee_text = _text(s, "EntryFeeText", fee, "", (0, -100, 0))
    reward_text = _text(s, "EntryRewardText", fee, "", (0, 60, 0))
    prize_text = _text(s, "WinningPrizeText", fee, "", (0, 160, 0))
    _button(s, "PayFee", fee, _ref(root, "MyLeaderboardManager"), "EnrollTournament", position=(0, -200, 0))
    s.find(root)["components"].append(s.comp("MyLeaderboardManager", {
        "leaderboardTutorial": tutorial, "leaderboardContainer": _ref(container, "Transform"),
        "leaderboardScoreUI": _ref(row, "LeaderboardPlayerContainer"), "URankTxt": rank, "UScoreTxt": score,
        "daysText": clock[0], "HoursText": clock[1], "MinutesText": clock[2], "SecondsText": clock[3],
        "isTimerActive": True, "LeaderboardPanel": board, "EntryFee": fee}))
    return {"LeaderboardPanel": board, "go_leaderboard": entry, "lowBalanceText": low_text,
            "entryFeeText": fee_text, "entryRewardText": reward_text, "winningPrizeText": prize_text}


def _wallet(s):
    """The token wallet screen and the bridge to the wallet app."""
    root = _canvas(s, "TokenWallet")
    screen = _panel(s, "WalletScreen", root)
    withdraw = s.add("WithdrawTavroPanel", [s.comp("Image")], (0, 0, 0), screen)
    amount = _input(s, "WithdrawAmount", withdraw, (0, 60, 0))
    currency = _text(s, "CurrencyText", withdraw, "Tavro", (300, 60, 0))
    error = _text(s, "WalletError", withdraw, "", (0, 160, 0))
    _button(s, "WithdrawTavro", withdraw, _ref(root, "MainScriptTavroWallet"), "AmountValidate",
            position=(0, -100, 0))
    message = s.add("WalletMessagePanel", [s.comp("Image")], (0, 0, 0), screen, active=False)
    header = _text(s, "MessageHeader", message, "", (0, 100, 0))
    body = _text(s, "MessageBody", message, "")
    install = s.add("WalletInstallPanel", [s.comp("Image")], (0, 0, 0), screen, active=False)
    _button(s, "InstallWallet", install, _ref(root, "mithdraw"), "OpenURL", position=(0, -100, 0))
    s.find(root)["components"] += [
        s.comp("MainScriptTavroWallet", {
            "withdrawPanel": withdraw, "messagePanel": message, "installPanel": install, "errorMessage": error,
            "withdrawlAmountInput": amount, "dropDownCurrencyText": currency,
            "withdrawlObject": _ref(root, "mithdraw")}),
        s.comp("mithdraw", {
            "InstallPanel": install, "WithdrawPanel": withdraw, "MessagePanel": message,
            "MessageHeaderText": header, "MessageBodyText": body,
            "mainScriptTavroWallet": _ref(root, "MainScriptTavroWallet")})]
    return {"parentPanel": screen, "withdrawPanel": withdraw, "messagePanel": message, "installPanel": install,
            "withdrawalObject": _ref(root, "mithdraw"), "errorMessage": error, "withdrawalAmountInput": amount,
            "dropDownCurrencyText": currency}


def _wheel(s):
    root = _canvas(s, "FortuneWheel")
    me = _ref(root, "GameController")
    panel = _panel(s, "WheelPanel", root, closable=False)
    wheel = s.add("Wheel", [s.comp("RectTransform", {"sizeDelta": [700, 700]}), s.comp("Image")], (0, 0, 0), panel)
    piece = s.add("WheelPiece", [s.comp("RectTransform")], (0, 0, 0), panel, active=False)
    amount = _text(s, "PieceAmount", piece, "", (0, 250, 0))
    s.find(piece)["components"].append(s.comp("PieceObject", {"rewardAmount": amount}))
    header = _text(s, "RewardHeader", panel, "", (0, 420, 0))
    cost = _text(s, "TurnCostText", panel, "", (0, -460, 0))
    turn = _button(s, "TurnWheel", panel, me, "TurnWheel", position=(0, -380, 0))
    popup = s.add("WheelRewardPopup", [s.comp("Image")], (0, 0, 0), panel, active=False)
    reward = _text(s, "RewardPopupText", popup)
    _button(s, "ClaimReward", popup, me, "ClaimReward", position=(-150, -200, 0))
    _button(s, "DoubleReward", popup, me, "CallRewardedAd", position=(150, -200, 0))
    _button(s, "CloseWheel", panel, me, "ClosePanel", position=(640, 360, 0))
    s.find(root)["components"].append(s.comp("GameController", {
        "PiecesOfWheel": [{"rewardCategory": CATEGORY[c], "rewardAmount": a, "rewardChance": 10} for c, a in WHEEL],
        "wheelParent": wheel, "piecePrefab": piece, "turnCost": 0, "popupPanel": popup,
        "turnButton": _ref(turn, "Button"), "rewardTextHeader": header, "rewardTextPopup": reward,
        "turnCostText": cost, "WheelPanel": panel}))
    return {"LuckyWheelPanel": panel}


def _share(s):
    """The share-and-invite panel and the follow panel with its rewarding links."""
    root = _canvas(s, "SharePanels")
    share = _panel(s, "SharePanel", root)
    locks = [s.add("Lock%d" % (i + 1), [s.comp("Image")], (-300 + 300 * i, 0, 0), share)
             for i in range(len(INVITE_REWARDS))]
    invited = _text(s, "TotalInvitedTxt", share, "0", (0, 200, 0))
    _button(s, "ShareCode", share, _ref(share, "ShareManager"), "ShareBtn", position=(0, -250, 0))
    s.find(share)["components"] += [s.comp("ShareManager", {
        "Locks": locks, "RewardSats": INVITE_REWARDS, "TotalInvitedTxt": invited}), s.comp("socioshare")]
    follow = _panel(s, "FollowAndWinPanel", root)
    for i, (name, url) in enumerate(FOLLOW_LINKS):
        link = s.add(name + "Link", [s.comp("RectTransform", {"sizeDelta": [400, 90]}), s.comp("Image")],
                     (0, 200 - 150 * i, 0), follow)
        check = s.add("Check", [s.comp("Image")], (240, 0, 0), link, active=False)
        s.find(link)["components"] += [
            s.comp("OpenUrl", {"url": url, "isRewarding": True, "checkImage": check}),
            s.comp("Button", {"onClick": [{"target": _ref(link, "OpenUrl"), "method": "VisitUrl"}]})]
    return {"SharePanel": share, "FollowAndWinPanel": follow}


def _redeem(s, backend):
    """The satoshi redeem panel: the method choice, then the day's bar and the payout button."""
    root = _canvas(s, "RedeemPanels")
    me = _ref(root, "RedeemPanelController")
    methods = _panel(s, "MethodPanel", root, closable=False)
    _button(s, "LightningMethod", methods, me, "onChooseMethod", 0)
    redeem = _panel(s, "RedeemPanel", root, closable=False)
    usd = _text(s, "USDtxt", redeem, "", (-200, 250, 0))
    btc = _text(s, "BTCtxt", redeem, "", (200, 250, 0))
    notice = _text(s, "RedeemNotice", redeem, "", (0, 320, 0))
    slider = s.add("FillSlider", [s.comp("Slider")], (0, 100, 0), redeem)
    fill = _text(s, "FillText", redeem, "", (0, 40, 0))
    error = _text(s, "RedeemError", redeem, "", (0, -40, 0))
    notice_msg = s.add("RedeemNoticeMsg", [s.comp("Image")], (0, -300, 0), redeem, active=False)
    _button(s, "WithdrawSats", redeem, _ref(backend, "PlayfabGameController"), "WithdrawAll", position=(0, -160, 0))
    _button(s, "CloseRedeem", redeem, me, "OnClose", position=(640, 360, 0))
    s.find(root)["components"].append(s.comp("RedeemPanelController", {
        "methodPanel": methods, "redeemPanel": redeem, "noticeTxt": notice, "USDtxt": usd, "BTCtxt": btc}))
    return {"ErrorMsg": error, "NoticeMsg": notice_msg, "FillSlider": _ref(slider, "Slider"), "FillText": fill}


def add_online_menu(s):
    """Adds the online layer to the menu scene; returns the backend controller's object id."""
    backend = _backend(s)
    _header(s, backend)
    _strip(s)
    fields = _tournament(s)
    fields.update(_wallet(s))
    fields.update(_wheel(s))
    fields.update(_share(s))
    fields.update(_redeem(s, backend))
    _controller(s, backend, fields)
    return backend

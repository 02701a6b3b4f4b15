#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/flow/ILevelRewards.h"
#include "game/online/BackendClient.h"
#include "game/online/ResponseData.h"

namespace game {

class mithdraw;
class ReferralCodeDemo;

/// The one object through which the game talks to the backend: the session, the satoshi and token
/// balances and the cloud scripts that change them. Balances are always the server's: a reply that
/// reports an error changes nothing, and the last reply to arrive wins.
class PlayfabGameController : public engine::MonoBehaviour, public ILevelRewards {
    VANTREL_TYPE(PlayfabGameController, engine::MonoBehaviour)

    static inline engine::Ref<PlayfabGameController> Instance;
    static inline bool EarnSatBool = false;

    bool WannaUseLeaderboard = false;
    engine::Ref<engine::InputField> UserNameField;
    int PerUnit = 0;
    engine::Ref<engine::GameObject> loding_canva;
    engine::Ref<engine::GameObject> UserNamePanel;
    engine::Ref<engine::GameObject> EarnSatPanel;
    engine::Ref<engine::GameObject> TutorialPanel;
    engine::Ref<engine::GameObject> ReferralPanel;
    /// The referral flow on the same object.
    engine::Ref<ReferralCodeDemo> ReferralCode;
    engine::Ref<engine::Text> UserNoticeText;
    engine::Ref<engine::Text> RedeemSatsTxt;
    std::string titleId;
    int Totalsats = 0;
    int satsRedeemedValue = 200;
    int satsRedeemed = 0;
    /// The token balance as shown; `TotalTavroMicro` is the exact one (millionths of a token).
    float TotalTavro = 0.0f;
    std::int64_t TotalTavroMicro = 0;

    // The satoshi withdraw screen.
    engine::Ref<engine::Text> ErrorMsg;
    engine::Ref<engine::GameObject> NoticeMsg;
    bool FullFillBarPayment = false;
    engine::Ref<engine::Slider> FillSlider;
    engine::Ref<engine::Text> FillText;
    int totalSatoshiRedeemed = 0;
    int satoshiToDetuct = 0;

    // The menu header's panels.
    engine::Ref<engine::GameObject> SharePanel;
    engine::Ref<engine::GameObject> LuckyWheelPanel;
    engine::Ref<engine::GameObject> LeaderboardPanel;
    engine::Ref<engine::GameObject> ReferPanel;
    engine::Ref<engine::GameObject> FollowAndWinPanel;
    // The controller's own token wallet panel.
    engine::Ref<engine::GameObject> parentPanel;
    engine::Ref<engine::GameObject> withdrawPanel;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::GameObject> installPanel;
    engine::Ref<mithdraw> withdrawalObject;
    engine::Ref<engine::Text> errorMessage;
    engine::Ref<engine::InputField> withdrawalAmountInput;
    engine::Ref<engine::Text> dropDownCurrencyText;

    // Tournaments.
    enum class TournamentType { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };
    TournamentType tournamentType = TournamentType::DAILY;
    /// The statistic of the last enrolment check or fee request.
    std::string leaderBoard;
    /// Child 0 is hidden for a player who is not enrolled, child 1 is the low-balance notice, child 2
    /// the pay-fee offer.
    engine::Ref<engine::GameObject> go_leaderboard;
    engine::Ref<engine::Text> lowBalanceText;
    engine::Ref<engine::Text> entryFeeText;
    engine::Ref<engine::Text> entryRewardText;
    engine::Ref<engine::Text> winningPrizeText;

    /// Seconds before the first login retry; doubles per failure up to maxRetrySeconds (real time).
    float retrySeconds = 2.0f;
    float maxRetrySeconds = 60.0f;

    void Login();
    /// Points are booked by the server for events it counts: `reason` names the event, `key` tells
    /// events of one kind apart (the visited link). The amount is the server's.
    /// `done` hears whether the event is booked (now or before).
    void AddPointFor(const std::string& reason, const std::string& key, std::function<void(bool)> done = {});
    void GetPoint();
    /// What a withdrawal booking answers: booked or not, the text to show, and the amount the server
    /// booked under the request (satoshis, or millionths of a token).
    using Booking = std::function<void(bool booked, const std::string& text, std::int64_t amount)>;
    /// A satoshi withdrawal to the wallet app, booked once under `requestId`.
    void SubtractPoint(int amount, const std::string& requestId, Booking done = {});
    void GetsatRedeemed();
    /// The level award: the server books its own amount once per `eventId` (one level completion).
    void AddTavro(int score, const std::string& type, bool isTrounament, const std::string& eventId);
    /// The level end's award: booked under the level's completion event, so each level pays once
    /// whatever the client retries or replays; levels below 1 award nothing.
    void LevelFinished(int levelNumber) override;
    /// The event the award of `levelNumber` is booked under.
    static std::string LevelAwardEventId(int levelNumber);
    /// The level number of a scene for its award: 1..12 for the mission levels, 13 for the survival
    /// yard, -1 for any other scene.
    static int AwardLevelOf(const std::string& sceneName);
    /// Tells the server that a level began, which its award needs.
    void LevelStarted(int levelNumber);
    /// Credits the satoshi units of collected coins: "TotalCoins" += coins; each whole `PerUnit`
    /// of the running total is one unit, and the units newly reached are asked for.
    void AddCoinsToGame(int coins);
    void GetTavro();
    void CreateTavroUser();
    void loginPlexorServer();
    void CheckHasDayPassed();
    void GetPlayerProfile();
    void SetName();
    void SetPlayerDisplayName(const std::string& displayName);
    void CheckHighScore(int score);
    void PostScoreToLeaderboard(int score);
    /// A token withdrawal booked under `requestId`, once; `done` hears whether the server booked it.
    /// `amountMicro` is in millionths of a token.
    void WithdrawTavro(const std::string& email, const std::string& address, std::int64_t amountMicro,
                       const std::string& requestId, Booking done = {});

    /// Fills the day's bar from the server's count.
    void OnOpenWithdrawPanel();
    /// The payout request (the argument is not used: the amount follows from the balance and the
    /// day's cap). Without the payment login of this run, the browser login starts instead.
    void Withdraw(int amount);
    void WithdrawAll() { Withdraw(0); }
    void PaymentSuccessful();

    /// Selects "daily", "weekly" or "monthly" and checks the enrolment; any other text is refused.
    void ShowTournament(std::string value);
    void EnrolledInTournament();
    /// The fee request. The fee is the tournament's own on the server; `amount` only says what the
    /// offer showed, and `tournament` is not used.
    void subtractTavroForTournament(int amount, const std::string& tournament);
    void PlayTournament() {}
    static std::string StatisticOf(TournamentType type);
    static int FeeOf(TournamentType type);

    std::string lowBalance() const;
    void lowBalance(const std::string& text);
    std::string entryFee() const;
    void entryFee(const std::string& text);
    std::string entryRewardFee() const;
    void entryRewardFee(const std::string& text);
    std::string winningPrize() const;
    void winningPrize(const std::string& text);

    void OpenWithdrawPanel();
    void OpenSharePanel() { Show(SharePanel, true); }
    void OpenLuckyWheelPanel() { Show(LuckyWheelPanel, true); }
    void OpenLeaderboardPanel() { Show(LeaderboardPanel, true); }
    void OpenWalletApponStore();
    /// The own wallet panel's withdraw button: checks the amount, then hands exactly that amount and
    /// currency to the wallet bridge.
    void AmountValidate();
    void ShowErrorMessage(std::string text);
    void DisableErrorMessage();

    bool loggedIn() const { return BackendClient::Instance().loggedIn(); }
    int loginFailures() const { return failures; }

    static void Describe(engine::TypeBuilder<PlayfabGameController>& t);

private:
    void WithdrawToast(const std::string& message);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLoginSuccess(const BackendClient::Json& data);
    void OnLoginFailure(const std::string& error);
    engine::Routine RetryLogin(float seconds);
    void OnPointsReply(const ResponseData& reply);
    void OnWithdrawReply(const ResponseData& reply);
    void Notice(const std::string& text);
    void Script(const std::string& name, BackendClient::Json args, bool event,
                std::function<void(const BackendClient::Json&)> ok, std::function<void(const std::string&)> fail = {});
    static void Show(engine::Ref<engine::GameObject>& panel, bool on);
    void OnEnrolmentReply(const ResponseData& reply);
    void OfferFee(float balance);
    void TakeTavro(const BackendClient::Json& reply, float data);

    bool duplicate = false;
    int failures = 0;
    int sceneLoadedId = 0;
};

}  // namespace game

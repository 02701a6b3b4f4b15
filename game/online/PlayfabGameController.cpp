/*
 * Holds the player's online account for the whole session: login, balances, level awards, profile,
 * scores and withdrawals. One instance survives scene loads; Start logs in, and OnLoginSuccess
 * then starts the account, profile and day requests. Most server work goes through Script, which
 * runs a named cloud script and gives the reply to a callback. Balances are read back from the
 * server after a change: GetTavro refreshes the token balance and then calls GetPoint for the
 * satoshis. Other screens read Totalsats and TotalTavroMicro directly, or the copies kept in the
 * preferences.
 */
#include "game/online/PlayfabGameController.h"
#include "game/online/KeptCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/DateTime.h"
#include "engine/system/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneManagement.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/mithdraw.h"
#include "game/screens/Toast.h"

namespace game {

using Json = BackendClient::Json;

// These strings are the names by which scenes and Invoke reach the members, for example
// "loginPlexorServer" after a login. Renaming a member must leave its string as it is, or change
// the users of the string too.
void PlayfabGameController::Describe(engine::TypeBuilder<PlayfabGameController>& t) {
    t.Field("WannaUseLeaderboard", &PlayfabGameController::WannaUseLeaderboard)
        .Field("UserNameField", &PlayfabGameController::UserNameField)
        .Field("PerUnit", &PlayfabGameController::PerUnit)
        .Field("loding_canva", &PlayfabGameController::loding_canva)
        .Field("UserNamePanel", &PlayfabGameController::UserNamePanel)
        .Field("EarnSatPanel", &PlayfabGameController::EarnSatPanel)
        .Field("TutorialPanel", &PlayfabGameController::TutorialPanel)
        .Field("ReferralPanel", &PlayfabGameController::ReferralPanel)
        .Field("ReferralCode", &PlayfabGameController::ReferralCode)
        .Field("UserNoticeText", &PlayfabGameController::UserNoticeText)
        .Field("RedeemSatsTxt", &PlayfabGameController::RedeemSatsTxt)
        .Field("titleId", &PlayfabGameController::titleId)
        .Field("satsRedeemedValue", &PlayfabGameController::satsRedeemedValue)
        .Field("ErrorMsg", &PlayfabGameController::ErrorMsg)
        .Field("NoticeMsg", &PlayfabGameController::NoticeMsg)
        .Field("FillSlider", &PlayfabGameController::FillSlider)
        .Field("FillText", &PlayfabGameController::FillText)
        .Field("SharePanel", &PlayfabGameController::SharePanel)
        .Field("LuckyWheelPanel", &PlayfabGameController::LuckyWheelPanel)
        .Field("LeaderboardPanel", &PlayfabGameController::LeaderboardPanel)
        .Field("ReferPanel", &PlayfabGameController::ReferPanel)
        .Field("FollowAndWinPanel", &PlayfabGameController::FollowAndWinPanel)
        .Field("parentPanel", &PlayfabGameController::parentPanel)
        .Field("withdrawPanel", &PlayfabGameController::withdrawPanel)
        .Field("messagePanel", &PlayfabGameController::messagePanel)
        .Field("installPanel", &PlayfabGameController::installPanel)
        .Field("withdrawalObject", &PlayfabGameController::withdrawalObject)
        .Field("errorMessage", &PlayfabGameController::errorMessage)
        .Field("withdrawalAmountInput", &PlayfabGameController::withdrawalAmountInput)
        .Field("dropDownCurrencyText", &PlayfabGameController::dropDownCurrencyText)
        .Field("go_leaderboard", &PlayfabGameController::go_leaderboard)
        .Field("lowBalanceText", &PlayfabGameController::lowBalanceText)
        .Field("entryFeeText", &PlayfabGameController::entryFeeText)
        .Field("entryRewardText", &PlayfabGameController::entryRewardText)
        .Field("winningPrizeText", &PlayfabGameController::winningPrizeText)
        .Field("retrySeconds", &PlayfabGameController::retrySeconds)
        .Field("maxRetrySeconds", &PlayfabGameController::maxRetrySeconds)
        .Method("Login", &PlayfabGameController::Login)
        .Method("GetPoint", &PlayfabGameController::GetPoint)
        .Method("GetsatRedeemed", &PlayfabGameController::GetsatRedeemed)
        .Method("GetTavro", &PlayfabGameController::GetTavro)
        .Method("CreateTavroUser", &PlayfabGameController::CreateTavroUser)
        .Method("loginPlexorServer", &PlayfabGameController::loginPlexorServer)
        .Method("CheckHasDayPassed", &PlayfabGameController::CheckHasDayPassed)
        .Method("GetPlayerProfile", &PlayfabGameController::GetPlayerProfile)
        .Method("SetName", &PlayfabGameController::SetName)
        .Method("OnOpenWithdrawPanel", &PlayfabGameController::OnOpenWithdrawPanel)
        .Method("WithdrawAll", &PlayfabGameController::WithdrawAll)
        .Method("ShowTournament", &PlayfabGameController::ShowTournament)
        .Method("EnrolledInTournament", &PlayfabGameController::EnrolledInTournament)
        .Method("PlayTournament", &PlayfabGameController::PlayTournament)
        .Method("OpenWithdrawPanel", &PlayfabGameController::OpenWithdrawPanel)
        .Method("OpenSharePanel", &PlayfabGameController::OpenSharePanel)
        .Method("OpenLuckyWheelPanel", &PlayfabGameController::OpenLuckyWheelPanel)
        .Method("OpenLeaderboardPanel", &PlayfabGameController::OpenLeaderboardPanel)
        .Method("OpenWalletApponStore", &PlayfabGameController::OpenWalletApponStore)
        .Method("AmountValidate", &PlayfabGameController::AmountValidate)
        .Method("ShowErrorMessage", &PlayfabGameController::ShowErrorMessage)
        .Method("DisableErrorMessage", &PlayfabGameController::DisableErrorMessage)
        .Method("AddCoinsToGame", &PlayfabGameController::AddCoinsToGame);
}

void PlayfabGameController::Show(engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

// The first instance becomes the shared one. A later copy, which comes with a newly loaded scene,
// passes its wiring to the kept instance and then removes itself.
void PlayfabGameController::Awake() {
    if (Instance && Instance.get() != this) {
        duplicate = true;
        HandOverSceneWiring(*this, *Instance);
    } else {
        Instance = engine::Ref<PlayfabGameController>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
        // Done by the kept instance alone, so the level rewards are not tied to a copy about to
        // go.
        ILevelRewards::Offer(this);
        // A level's award needs its start on the server: the kept controller reports each level load.
        sceneLoadedId = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene& scene, engine::LoadSceneMode) { LevelStarted(AwardLevelOf(scene.name())); }, this);
    }
    if (!EarnSatBool) {
        Show(EarnSatPanel, true);
        EarnSatBool = true;
    }
    // Every creation counts towards the two showings, also a copy that goes away at once.
    const int shown = engine::Prefs::GetInt("tavroWalletTutorial", 0);
    // A stored 0 or 1 shows the panel and counts up; from 2 on it stays closed.
    if (shown <= 1) {
        engine::Prefs::SetInt("tavroWalletTutorial", shown + 1);
        Show(TutorialPanel, true);
    }
    // Left until the end, so the hand-over and the counting above are complete before the copy
    // goes.
    if (duplicate) engine::Object::Destroy(gameObject());
}

void PlayfabGameController::OnDestroy() {
    // The callback captures this object, so it must be removed before the object is gone. A
    // duplicate did not subscribe in Awake.
    if (sceneLoadedId) engine::SceneManager::sceneLoaded.Remove(sceneLoadedId);
    if (Instance.get() == this) Instance = {};
}

void PlayfabGameController::Start() {
    // A copy awaiting destruction must not start a second login.
    if (duplicate) return;
    Show(loding_canva, true);
    Login();
}

// Written anew on every frame, so a reply that changes Totalsats need not touch the label.
void PlayfabGameController::Update() {
    if (RedeemSatsTxt) RedeemSatsTxt->text = std::to_string(Totalsats) + " sats";
}

// The device identifier serves as the account id, so the player has nothing to enter.
void PlayfabGameController::Login() {
    BackendClient::Instance().LoginWithCustomId(
        engine::SystemInfo::deviceUniqueIdentifier(), true, this,
        [this](const Json& data) { OnLoginSuccess(data); }, [this](const std::string& e) { OnLoginFailure(e); });
}

// Takes the balances sent with the login and then starts the follow-up requests. These run
// independently, and the loading panel closes without waiting for their replies.
void PlayfabGameController::OnLoginSuccess(const Json& data) {
    engine::Log::Info("Logged in to the backend", this);
    // The next failure starts again with the shortest wait.
    failures = 0;
    const Json currency = data.contains("InfoResultPayload") && data["InfoResultPayload"].is_object()
                              ? data["InfoResultPayload"].value("UserVirtualCurrency", Json::object())
                              : Json::object();
    // A missing or non-integer entry keeps the old value. Others are limited to the range of an
    // int: -5 becomes 0, and 3000000000 becomes 2147483647 instead of wrapping to a negative
    // balance.
    auto balance = [&](const char* key, int& field) {
        if (currency.is_object() && currency.contains(key) && currency[key].is_number_integer())
            field = std::clamp<std::int64_t>(currency[key].get<std::int64_t>(), 0, INT32_MAX);
    };
    balance("PT", Totalsats);
    balance("SR", satsRedeemed);
    // When the scene has not wired the reference, a component on the same object is used.
    if (!ReferralCode) {
        if (auto* own = gameObject()->GetComponent<ReferralCodeDemo>()) ReferralCode = engine::Ref<ReferralCodeDemo>(own);
    }
    if (ReferralCode && data.value("PlayFabId", Json()).is_string()) ReferralCode->OnLoginCallback(data["PlayFabId"]);
    // Ends in GetTavro and so in GetPoint, which replaces the balances taken above with fresh
    // ones.
    CreateTavroUser();
    GetPlayerProfile();
    Show(loding_canva, false);
    CheckHasDayPassed();
    if (WannaUseLeaderboard) {
        if (auto* board = MyLeaderboardManager::instance.get()) board->GetPlayerLeaderboardData();
    }
    Invoke("loginPlexorServer", 3.0f);
}

void PlayfabGameController::OnLoginFailure(const std::string& error) {
    ++failures;
    engine::Log::Warning("Backend login failed: " + error, this);
    // Offline play goes on: the loading panel goes away and the login is tried again later.
    Show(loding_canva, false);
    // Doubles the wait with each failure in a row. With retrySeconds at 5 and maxRetrySeconds at
    // 60, the waits are 5, 10, 20, 40 and then 60 seconds. The counter was raised above, so the
    // first failure uses the power 0, a factor of 1.
    const float wait = std::min(maxRetrySeconds, retrySeconds * std::pow(2.0f, static_cast<float>(failures - 1)));
    // Keeps a single retry pending, whoever called Login.
    StopRoutine("RetryLogin");
    StartRoutine("RetryLogin", RetryLogin(wait));
}

// Waits in real time, so a paused game still retries. A new failure comes back through
// OnLoginFailure and sets the next wait.
engine::Routine PlayfabGameController::RetryLogin(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Login();
}

// Common way to the cloud scripts. The success callback gets the raw reply and has to check it
// itself, since a script that ran may still have refused. Without a failure callback the error is
// logged as a warning, under a copy of the script name because the handler runs after this call
// has returned.
void PlayfabGameController::Script(const std::string& name, Json args, bool event,
                                   std::function<void(const Json&)> ok, std::function<void(const std::string&)> fail) {
    BackendClient::Instance().ExecuteCloudScript(
        name, std::move(args), event, this, std::move(ok),
        fail ? std::move(fail) : [this, name](const std::string& e) {
            engine::Log::Warning("Failed to execute cloud script. Error: " + name + ": " + e, this);
        });
}

void PlayfabGameController::OnPointsReply(const ResponseData& reply) {
    engine::Log::Info("Successfully executed cloud script.", this);
    // The data must read as an integer and the reply must report success; otherwise the balances
    // stay. The reply's type decides which of the two is set.
    const auto value = reply.DataAsInt();
    if (value && reply.success) {
        if (reply.type == "getPoints") Totalsats = *value;
        else if (reply.type == "getsatRedeemed") satsRedeemed = *value;
    }
    engine::Log::Info("type " + reply.type + " Success: " + (reply.success ? "True" : "False") + " Data: " + reply.data,
                      this);
}

void PlayfabGameController::GetPoint() {
    Script("getPoints", Json::object(), true, [this](const Json& r) {
        if (auto reply = ResponseData::Read(r)) OnPointsReply(*reply);
    });
}

void PlayfabGameController::GetsatRedeemed() {
    Script("getsatRedeemed", Json::object(), true, [this](const Json& r) {
        if (auto reply = ResponseData::Read(r)) OnPointsReply(*reply);
    });
}

// Asks the server to book points for one reason and key, such as "link" and a url. The callback
// may be empty. It gets true also for "already rewarded", so the caller can mark the reward as
// done after a repeated request; a malformed reply or a failed call gives false.
void PlayfabGameController::AddPointFor(const std::string& reason, const std::string& key,
                                       std::function<void(bool)> done) {
    Script("addPoint", Json{{"reason", reason}, {"link", key}}, false, [this, done](const Json& r) {
        const auto reply = ResponseData::Read(r);
        // Shown as the server has it, never as a local guess.
        if (reply && reply->success) GetPoint();
        if (done) done(reply && (reply->success || reply->data == "already rewarded"));
    },
           [this, done](const std::string& e) {
               engine::Log::Warning("Failed to execute cloud script. Error: addPoint: " + e, this);
               if (done) done(false);
           });
}

namespace {
/// The amount a withdrawal booking answers under `key`, or -1 when the reply is not a booking.
std::int64_t BookedAmount(const Json& r, const char* key, const std::string& requestId) {
    // The reply must repeat the request id that was sent, so an answer to another request is not
    // taken for this booking. A missing id reads as null and does not match.
    if (!r.is_object() || r.value("requestId", Json()) != Json(requestId) || !r.contains(key) ||
        !r[key].is_number_integer())
        return -1;
    return r[key].get<std::int64_t>();
}
}  // namespace

// Books a satoshi withdrawal and reports the outcome, a message and the booked amount. Success
// needs a readable reply that says so, the matching request id and an amount above zero. The
// amount passed on is the one the server booked, not the one asked for, and it is 0 on failure, so
// the -1 of BookedAmount does not reach the caller.
void PlayfabGameController::SubtractPoint(int amount, const std::string& requestId, Booking done) {
    Script("subtractPoint", Json{{"amount", amount}, {"requestId", requestId}}, false,
           [this, done, requestId](const Json& r) {
               const auto reply = ResponseData::Read(r);
               const auto booked = BookedAmount(r, "amount", requestId);
               const bool ok = reply && reply->success && booked > 0;
               // The balance shown is the server's, read back; a refusal changes nothing here.
               if (ok) GetPoint();
               // A refusal passes on the server's own text; the fixed message stands in when the
               // reply cannot be read.
               if (done) done(ok, ok ? reply->data : reply ? reply->data : "Withdraw Failed", ok ? booked : 0);
           },
           [this, done](const std::string& e) {
               engine::Log::Warning("Failed to execute cloud script. Error: subtractPoint: " + e, this);
               if (done) done(false, "Withdraw Failed", 0);
           });
}

// Changes the stored coin total and requests points for the full units it newly reaches. With
// PerUnit 100, going from 250 to 420 coins passes 300 and 400, so 4 - 2 = 2 units are requested;
// going from 250 to 280 requests none.
void PlayfabGameController::AddCoinsToGame(int coins) {
    const int before = engine::Prefs::GetInt("TotalCoins", 0);
    // Added in a wider type, because the sum of two ints may overflow before it is limited.
    const long long total = static_cast<long long>(before) + coins;
    const int stored = static_cast<int>(std::clamp<long long>(total, 0, INT32_MAX));
    engine::Prefs::SetInt("TotalCoins", stored);
    // Stands after the coins are stored, so they count even without a unit size, and it guards the
    // divisions below against zero.
    if (PerUnit <= 0) return;
    // The units newly reached by this call, not the difference to the balance.
    const int units = stored / PerUnit - std::max(0, before) / PerUnit;
    // Spending coins gives zero or fewer units and ends here.
    if (units <= 0) return;
    // The server books points only for events it issued; it answers a coin request with its refusal.
    Script("addPoint", Json{{"reason", "coins"}, {"amount", units}}, false, [this](const Json& r) {
        const auto reply = ResponseData::Read(r);
        if (reply && reply->success) GetPoint();
        else engine::Log::Warning("Coin units not credited: " + (reply ? reply->data : std::string("bad reply")), this);
    });
}

// Maps a scene to its award number: 1 to 12 for the numbered levels, 13 for "Sniper1" and -1 for
// the rest. The callers treat a number below 1 as no award.
int PlayfabGameController::AwardLevelOf(const std::string& sceneName) {
    if (sceneName == "Sniper1") return 13;
    const int level = SceneManagement::LevelIndexOf(sceneName);
    return level >= 1 && level <= 12 ? level : -1;
}

// Called on every scene load, so scenes without an award return here silently. Before a login
// there is no account to record the start for.
void PlayfabGameController::LevelStarted(int levelNumber) {
    if (levelNumber < 1 || !loggedIn()) return;
    Script("levelStarted", Json{{"eventId", LevelAwardEventId(levelNumber)}}, false, [this](const Json& r) {
        const auto reply = ResponseData::Read(r);
        if (!reply || !reply->success)
            engine::Log::Warning("Level start not recorded: " + (reply ? reply->data : std::string("bad reply")), this);
    });
}

// Sends a token event and then reads the balance back instead of adding the score locally. The
// balance is read after any completed call, also when the script refused, so the display follows
// the server either way.
void PlayfabGameController::AddTavro(int score, const std::string& type, bool isTrounament, const std::string& eventId) {
    const Json args = {{"score", score}, {"type", type}, {"timestamp", engine::DateTime::UtcNow().ToUnixSeconds()},
                       {"isTournamentFee", isTrounament}, {"eventId", eventId}};
    Script("addTavro", args, false,
           [this](const Json& r) {
               engine::Log::Info("Tavro Added " + r.dump(), this);
               GetTavro();
           },
           [this](const std::string& e) { engine::Log::Error("Error calling cloud script: " + e, this); });
}

// Gives "level3-completion" for level 3. LevelStarted and LevelFinished both build their id here,
// so the start and the end of a level name the same event.
std::string PlayfabGameController::LevelAwardEventId(int levelNumber) {
    return "level" + std::to_string(levelNumber) + "-completion";
}

// Requests the award for a finished level. A number below 1 means that the caller does not know
// the level, and the current scene decides; if that has no award either, nothing is sent.
void PlayfabGameController::LevelFinished(int levelNumber) {
    if (levelNumber < 1) levelNumber = AwardLevelOf(SceneManagement::Name());
    if (levelNumber < 1) {
        engine::Log::Warning("PlayfabGameController: no level award outside a level", this);
        return;
    }
    // The amount is the server's; the client only names the event.
    AddTavro(0, "Add 5 Tavro", false, LevelAwardEventId(levelNumber));
}

// Keeps the balance in whole millionths and derives the float from them, so the two agree. Without
// dataMicro the float is rounded to the nearest millionth: 0.1 is stored as slightly more than
// 0.1, and rounding gives 100000. A float carries about seven significant digits, so larger
// balances depend on the exact field.
void PlayfabGameController::TakeTavro(const Json& r, float data) {
    // The exact balance when the server sends it; the number is for the records that read it.
    TotalTavroMicro = r.is_object() && r.contains("dataMicro") && r["dataMicro"].is_number_integer()
                          ? r["dataMicro"].get<std::int64_t>()
                          : static_cast<std::int64_t>(std::llround(static_cast<double>(data) * 1e6));
    TotalTavro = static_cast<float>(static_cast<double>(TotalTavroMicro) / 1e6);
}

void PlayfabGameController::GetTavro() {
    Script("getTavro", Json::object(), false, [this](const Json& r) {
        const auto reply = ResponseGetTavro::Read(r);
        // A refused or unreadable reply keeps the last known balance and also skips the satoshi
        // refresh.
        if (!reply || !reply->success) return;
        engine::Log::Info("Tavro balance " + std::to_string(reply->data), this);
        TakeTavro(r, reply->data);
        // The menu strip reads its tavro figure from this preference.
        engine::Prefs::SetFloat("tavro", TotalTavro);
        if (Instance) Instance->GetPoint();
    });
}

// Sent after each login. The balance is read afterwards whatever the script answered, since the
// reply is used for the log alone.
void PlayfabGameController::CreateTavroUser() {
    Script("createUser", Json::object(), true,
           [this](const Json& r) {
               engine::Log::Info("Created Tavro User Successfully executed cloud script.", this);
               if (auto reply = ResponseData::Read(r))
                   engine::Log::Info("Tavro User :" + reply->type + ", " + (reply->success ? "True" : "False") + ", " +
                                         reply->data,
                                     this);
               GetTavro();
           },
           [this](const std::string& e) { engine::Log::Warning("Tavro Failed :" + e, this); });
}

// Runs three seconds after a login and repeats the createUser call, which brings a second refresh
// of the balances.
void PlayfabGameController::loginPlexorServer() {
    engine::Log::Info("loginPlexorServer", this);
    Script("createUser", Json::object(), false, [this](const Json&) { GetTavro(); },
           [this](const std::string& e) { engine::Log::Error("loginPlexorServer failed: " + e, this); });
}

// Success means that a day has passed and clears the redeemed count held here. A refusal means not
// yet and keeps it, and replies of another type are ignored.
void PlayfabGameController::CheckHasDayPassed() {
    Script("hasDayPassed", Json::object(), false,
           [this](const Json& r) {
               const auto reply = ResponseData::Read(r);
               if (!reply || reply->type != "hasDayPassed") return;
               if (reply->success) {
                   engine::Log::Info("A day has passed!", this);
                   satsRedeemed = 0;
               } else {
                   engine::Log::Info("A day has not passed yet. " + reply->data, this);
               }
           },
           [this](const std::string& e) { engine::Log::Error("Cloud Script execution failed: " + e, this); });
}

void PlayfabGameController::GetPlayerProfile() {
    BackendClient::Instance().Call(
        "/Client/GetAccountInfo", Json::object(), this,
        [this](const Json& data) {
            // The empty defaults turn an absent account or title section into a null name instead
            // of an exception.
            const Json name = data.value("AccountInfo", Json::object()).value("TitleInfo", Json::object()).value(
                "DisplayName", Json());
            engine::Log::Info("Player display name: " + (name.is_string() ? name.get<std::string>() : std::string()),
                              this);
            // No name yet: the player is asked for one, and the preference stays unset, so
            // CheckName in the menu keeps polling.
            if (!name.is_string()) Show(UserNamePanel, true);
            // The menu strip shows the name from the preferences.
            else engine::Prefs::SetString("DisplayName", name.get<std::string>());
        },
        [this](const std::string& e) {
            Show(UserNamePanel, true);
            engine::Log::Error("Failed to get player profile: " + e, this);
        });
}

void PlayfabGameController::SetName() {
    if (!UserNameField) return;
    SetPlayerDisplayName(UserNameField->text());
}

// The name is stored and the panels move on to the referral step after the server has accepted it.
// On a failure the name panel stays open for another try.
void PlayfabGameController::SetPlayerDisplayName(const std::string& displayName) {
    BackendClient::Instance().Call(
        "/Client/UpdateUserTitleDisplayName", Json{{"DisplayName", displayName}}, this,
        [this, displayName](const Json&) {
            engine::Log::Info("Display name updated successfully", this);
            engine::Prefs::SetString("DisplayName", displayName);
            Show(UserNamePanel, false);
            Show(ReferralPanel, true);
        },
        [this](const std::string& e) {
            if (UserNoticeText) UserNoticeText->text = "*Name is already exist.";
            engine::Log::Error("Failed to set display name: " + e, this);
        });
}

// Posts the statistic after the script call has completed, so a failed call leaves it alone. The
// empty failure callback replaces Script's default warning, which keeps this failure out of the
// log.
void PlayfabGameController::CheckHighScore(int score) {
    Script("UpdateHighScore", Json{{"amount", score}}, false,
           [this, score](const Json&) {
               engine::Log::Info("Updated", this);
               PostScoreToLeaderboard(score);
           },
           [](const std::string&) {});
}

void PlayfabGameController::PostScoreToLeaderboard(int score) {
    // Statistics is a list holding one object; the extra pair of braces makes the two pairs that
    // single object.
    BackendClient::Instance().Call(
        "/Client/UpdatePlayerStatistics", Json{{"Statistics", Json::array({{{"StatisticName", "PlayerScore"}, {"Value", score}}})}},
        this, [this](const Json&) { engine::Log::Info("Score posted to leaderboard: PlayerScore", this); },
        [this](const std::string& e) { engine::Log::Error("Failed to post score to leaderboard: " + e, this); });
}

// A withdrawal's outcome is told on the popup message of the toasts.
void PlayfabGameController::WithdrawToast(const std::string& message) {
    // With no toast present the outcome still reaches the log.
    if (Toast* toast = Toast::Instance.Alive())
        toast->ShowAndroidToastMessage(message, 1);
    else
        engine::Log::Warning("PlayfabGameController: no toast to show \"" + message + "\"", this);
}

// Requests a token withdrawal of amountMicro millionths and reports the outcome by toast and
// callback. For 1250000 the script receives 1.25, and the reply must name the booked amount in
// whole millionths again.
void PlayfabGameController::WithdrawTavro(const std::string& /*email: never sent*/, const std::string& address,
                                          std::int64_t amountMicro, const std::string& requestId, Booking done) {
    // A double holds every whole number of millionths up to 2^53 exactly, and its shortest text is
    // the decimal amount, so the server reads back exactly this many millionths.
    const Json args = {{"address", address}, {"amountInTavro", static_cast<double>(amountMicro) / 1e6},
                       {"symbol", "TAVRO"}, {"market", "ethereum"},
                       {"timestamp", engine::DateTime::UtcNow().ToUnixSeconds()}, {"requestId", requestId}};
    Script("withdrawTavro", args, false,
           [this, done, requestId](const Json& r) {
               const auto reply = ResponseDataWithdraw::Read(r);
               const auto booked = BookedAmount(r, "amountMicro", requestId);
               // The same three conditions as in SubtractPoint: reported success, the matching
               // request id and a positive amount.
               const bool ok = reply && reply->success && booked > 0;
               if (ok) {
                   // The shown balance changes through this read, not by subtracting the amount
                   // here.
                   GetTavro();
                   engine::Log::Info("addTavro: " + reply->data, this);
               }
               // One text serves the toast and the callback, so the player and the calling screen
               // get the same reason.
               const std::string message = ok ? "Withdraw Success" : reply ? reply->data : "Withdraw Failed";
               WithdrawToast(message);
               if (done) done(ok, message, ok ? booked : 0);
           },
           [this, done](const std::string& e) {
               engine::Log::Error("Error calling cloud script: " + e, this);
               WithdrawToast("Withdraw Failed");
               if (done) done(false, "Withdraw Failed", 0);
           });
}

}  // namespace game

#include "game/online/PlayfabGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/DateTime.h"
#include "engine/system/SystemInfo.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/mithdraw.h"

namespace game {

using Json = BackendClient::Json;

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
        .Method("DisableErrorMessage", &PlayfabGameController::DisableErrorMessage);
}

void PlayfabGameController::Show(engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

void PlayfabGameController::Awake() {
    if (Instance && Instance.get() != this) {
        duplicate = true;
    } else {
        Instance = engine::Ref<PlayfabGameController>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
        ILevelRewards::Offer(this);
    }
    if (!EarnSatBool) {
        Show(EarnSatPanel, true);
        EarnSatBool = true;
    }
    // Every creation counts towards the two showings, also a copy that goes away at once.
    const int shown = engine::Prefs::GetInt("tavroWalletTutorial", 0);
    if (shown <= 1) {
        engine::Prefs::SetInt("tavroWalletTutorial", shown + 1);
        Show(TutorialPanel, true);
    }
    if (duplicate) engine::Object::Destroy(gameObject());
}

void PlayfabGameController::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void PlayfabGameController::Start() {
    if (duplicate) return;
    Show(loding_canva, true);
    Login();
}

void PlayfabGameController::Update() {
    if (RedeemSatsTxt) RedeemSatsTxt->text = std::to_string(Totalsats) + " sats";
}

void PlayfabGameController::Login() {
    BackendClient::Instance().LoginWithCustomId(
        engine::SystemInfo::deviceUniqueIdentifier(), true, this,
        [this](const Json& data) { OnLoginSuccess(data); }, [this](const std::string& e) { OnLoginFailure(e); });
}

void PlayfabGameController::OnLoginSuccess(const Json& data) {
    engine::Log::Info("Logged in to the backend", this);
    failures = 0;
    const Json currency = data.contains("InfoResultPayload") && data["InfoResultPayload"].is_object()
                              ? data["InfoResultPayload"].value("UserVirtualCurrency", Json::object())
                              : Json::object();
    auto balance = [&](const char* key, int& field) {
        if (currency.is_object() && currency.contains(key) && currency[key].is_number_integer())
            field = std::clamp<std::int64_t>(currency[key].get<std::int64_t>(), 0, INT32_MAX);
    };
    balance("PT", Totalsats);
    balance("SR", satsRedeemed);
    if (!ReferralCode) {
        if (auto* own = gameObject()->GetComponent<ReferralCodeDemo>()) ReferralCode = engine::Ref<ReferralCodeDemo>(own);
    }
    if (ReferralCode && data.value("PlayFabId", Json()).is_string()) ReferralCode->OnLoginCallback(data["PlayFabId"]);
    CreateTavroUser();
    GetPlayerProfile();
    Show(loding_canva, false);
    CheckHasDayPassed();
    Invoke("loginPlexorServer", 3.0f);
}

void PlayfabGameController::OnLoginFailure(const std::string& error) {
    ++failures;
    engine::Log::Warning("Backend login failed: " + error, this);
    // Offline play goes on: the loading panel goes away and the login is tried again later.
    Show(loding_canva, false);
    const float wait = std::min(maxRetrySeconds, retrySeconds * std::pow(2.0f, static_cast<float>(failures - 1)));
    StopRoutine("RetryLogin");
    StartRoutine("RetryLogin", RetryLogin(wait));
}

engine::Routine PlayfabGameController::RetryLogin(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Login();
}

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

void PlayfabGameController::SubtractPoint(int amount, const std::string& requestId) {
    Script("subtractPoint", Json{{"amount", amount}, {"requestId", requestId}}, false, [this](const Json& r) {
        const auto reply = ResponseData::Read(r);
        if (reply && reply->success) GetPoint();
    });
}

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

std::string PlayfabGameController::LevelAwardEventId(int levelNumber) {
    return "level" + std::to_string(levelNumber) + "-completion";
}

void PlayfabGameController::LevelFinished(int levelNumber) {
    if (levelNumber < 1) {
        engine::Log::Warning("PlayfabGameController: no level award outside a level", this);
        return;
    }
    // The amount is the server's; the client only names the event.
    AddTavro(0, "Add 5 Tavro", false, LevelAwardEventId(levelNumber));
}

void PlayfabGameController::GetTavro() {
    Script("getTavro", Json::object(), false, [this](const Json& r) {
        const auto reply = ResponseGetTavro::Read(r);
        if (!reply || !reply->success) return;
        engine::Log::Info("Tavro balance " + std::to_string(reply->data), this);
        engine::Prefs::SetFloat("tavro", reply->data);
        TotalTavro = reply->data;
        if (Instance) Instance->GetPoint();
    });
}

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

void PlayfabGameController::loginPlexorServer() {
    engine::Log::Info("loginPlexorServer", this);
    Script("createUser", Json::object(), false, [this](const Json&) { GetTavro(); },
           [this](const std::string& e) { engine::Log::Error("loginPlexorServer failed: " + e, this); });
}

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
            const Json name = data.value("AccountInfo", Json::object()).value("TitleInfo", Json::object()).value(
                "DisplayName", Json());
            engine::Log::Info("Player display name: " + (name.is_string() ? name.get<std::string>() : std::string()),
                              this);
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

void PlayfabGameController::CheckHighScore(int score) {
    Script("UpdateHighScore", Json{{"amount", score}}, false,
           [this, score](const Json&) {
               engine::Log::Info("Updated", this);
               PostScoreToLeaderboard(score);
           },
           [](const std::string&) {});
}

void PlayfabGameController::PostScoreToLeaderboard(int score) {
    BackendClient::Instance().Call(
        "/Client/UpdatePlayerStatistics", Json{{"Statistics", Json::array({{{"StatisticName", "PlayerScore"}, {"Value", score}}})}},
        this, [this](const Json&) { engine::Log::Info("Score posted to leaderboard: PlayerScore", this); },
        [this](const std::string& e) { engine::Log::Error("Failed to post score to leaderboard: " + e, this); });
}

void PlayfabGameController::WithdrawTavro(const std::string& /*email: never sent*/, const std::string& address,
                                          float amountInTavro, const std::string& requestId,
                                          std::function<void(bool, const std::string&)> done) {
    const Json args = {{"address", address}, {"amountInTavro", amountInTavro}, {"symbol", "TAVRO"},
                       {"market", "ethereum"}, {"timestamp", engine::DateTime::UtcNow().ToUnixSeconds()},
                       {"requestId", requestId}};
    Script("withdrawTavro", args, false,
           [this, done](const Json& r) {
               const auto reply = ResponseDataWithdraw::Read(r);
               const bool ok = reply && reply->success;
               if (ok) {
                   GetTavro();
                   engine::Log::Info("addTavro: " + reply->data, this);
               }
               if (done) done(ok, ok ? "Withdraw Success" : reply ? reply->data : "Withdraw Failed");
           },
           [this, done](const std::string& e) {
               engine::Log::Error("Error calling cloud script: " + e, this);
               if (done) done(false, "Withdraw Failed");
           });
}

}  // namespace game

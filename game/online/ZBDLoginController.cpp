/*
 * Logs the player in to the payment service through the browser and keeps the gamer tag and e-mail
 * that come back. StartLogin stores a verifier and a state in the preferences and opens the
 * authorization page; the returning deep link leads to ContinueLogin, which matches the state and
 * has the backend exchange the code. The two stored values join these halves, even across a
 * restart of the app. After a login the data can also be copied to the player's backend record.
 */
#include "game/online/ZBDLoginController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Application.h"
#include "engine/system/Crypto.h"
#include "engine/system/Guid.h"
#include "engine/web/WebForm.h"
#include "game/core/Base64.h"
#include "engine/scene/GameObject.h"
#include "game/online/BackendClient.h"
#include "game/online/KeptCopy.h"

namespace game {

namespace {

/// An address without its query, for the log: the code and the state never reach it.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

void ZBDLoginController::Describe(engine::TypeBuilder<ZBDLoginController>& t) {
    t.Field("baseUrl", &ZBDLoginController::baseUrl)
        .Field("clientId", &ZBDLoginController::clientId)
        .Field("redirectUrl", &ZBDLoginController::redirectUrl)
        .Field("emailText", &ZBDLoginController::emailText)
        .Field("GamerTagText", &ZBDLoginController::GamerTagText)
        .Field("WannaUseFirebase", &ZBDLoginController::WannaUseFirebase)
        .Method("LoginViaBrowser", &ZBDLoginController::LoginViaBrowser);
}

void ZBDLoginController::Awake() {
    // A second copy hands over to the surviving instance before it is destroyed. The early return
    // keeps it from adding a deep-link handler, so a link is not handled twice.
    if (instance && instance.get() != this) {
        duplicate = true;
        HandOverSceneWiring(*this, *instance);
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<ZBDLoginController>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Application::deepLinkActivated().Add([this](const std::string& url) { onDeepLinkActivated(url); }, this);
    // A link that launched the app arrived before the handler above existed, so it is picked up
    // from absoluteURL.
    if (!engine::Application::absoluteURL().empty()) onDeepLinkActivated(engine::Application::absoluteURL());
}

void ZBDLoginController::OnDestroy() {
    if (duplicate) return;
    // The handler captures this, so it must go before the object does.
    engine::Application::deepLinkActivated().RemoveAll(this);
    if (instance.get() == this) instance = {};
}

std::array<std::uint8_t, 32> ZBDLoginController::Sha256(const std::string& text) { return engine::Crypto::Sha256(text); }

// Despite the name no percent-encoding happens: "a+b/cQ==" becomes "a-b_cQ".
std::string ZBDLoginController::URLEncode(std::string base64) {
    std::replace(base64.begin(), base64.end(), '+', '-');
    std::replace(base64.begin(), base64.end(), '/', '_');
    base64.erase(std::remove(base64.begin(), base64.end(), '='), base64.end());
    return base64;
}

std::pair<std::string, std::string> ZBDLoginController::GeneratePKCE() {
    // 32 bytes make 44 Base64 characters, the last one "=", which leaves 43 without the padding.
    const std::string verifier = URLEncode(Base64::Encode(engine::Crypto::RandomBytes(32)));
    // The hash is taken over the verifier's text, not over the 32 random bytes, because PKCE
    // compares the challenge with a hash of that text.
    const auto digest = Sha256(verifier);
    const std::string challenge = URLEncode(Base64::Encode(std::vector<std::uint8_t>(digest.begin(), digest.end())));
    return {verifier, challenge};
}

void ZBDLoginController::LoginViaBrowser() { StartLogin(); }

void ZBDLoginController::StartLogin() {
    const auto [verifier, challenge] = GeneratePKCE();
    const std::string state = engine::Guid::NewGuid().ToString();
    // Both must be saved before the browser opens, since the system may end the app while it is in
    // the background. Starting another login overwrites them, so a late answer to the earlier one
    // no longer matches.
    engine::Prefs::SetString("verifier", verifier);
    engine::Prefs::SetString("state", state);
    engine::Prefs::Save();
    // The backend stands in for the payment service unless the scene names one.
    const std::string base = baseUrl.empty() ? BackendClient::Instance().baseUrl() + "/" : baseUrl;
    // Only the challenge goes into the address; the verifier is kept back until the code is
    // exchanged. The challenge is already in URL form, while the redirect address has to be
    // escaped.
    const std::string address = base + "v0/oauth2/authorize?redirect_uri=" + engine::WebForm::Escape(redirectUrl) +
                                "&scope=user&client_id=" + clientId + "&response_type=code&code_challenge=" +
                                challenge + "&code_challenge_method=S256&state=" + state;
    engine::Log::Info("zbdOauthUrl:" + WithoutQuery(address), this);
    engine::Application::OpenURL(address);
}

void ZBDLoginController::onDeepLinkActivated(const std::string& url) {
    engine::Log::Info("deep link url " + WithoutQuery(url), this);
    ContinueLogin(url);
}

std::optional<std::string> ZBDLoginController::getParam(const std::string& url, const std::string& param) {
    const auto query = url.find('?');
    if (query == std::string::npos || param.empty()) return std::nullopt;
    std::size_t at = query + 1;
    while (at <= url.size()) {
        const auto end = std::min(url.find('&', at), url.size());
        const std::string pair = url.substr(at, end - at);
        const auto eq = pair.find('=');
        // For "code", the query "xcode=1&Code=a=b" gives "a=b": the first name has length 5
        // instead of 4, the second matches ignoring case, and the split is at the first "=". The
        // length check also keeps std::equal inside the pair.
        if (eq != std::string::npos && eq == param.size() &&
            std::equal(param.begin(), param.end(), pair.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return pair.substr(eq + 1);
        at = end + 1;
    }
    return std::nullopt;
}

void ZBDLoginController::ContinueLogin(const std::string& url) {
    engine::Log::Info(redirectUrl + " " + WithoutQuery(url), this);
    // An empty redirectUrl would be found in every link, so it is ruled out first.
    if (redirectUrl.empty() || url.find(redirectUrl) == std::string::npos) return;
    engine::Log::Info("cont login " + WithoutQuery(url), this);
    const auto code = getParam(url, "code");
    const auto state = getParam(url, "state");
    if (!code || !state || *state != engine::Prefs::GetString("state")) return;  // not the login we started
    // A state answers one login only.
    engine::Prefs::DeleteKey("state");
    const BackendClient::Json args = {{"client_id", clientId},
                                      {"code_verifier", engine::Prefs::GetString("verifier")},
                                      {"grant_type", "authorization_code"},
                                      {"redirect_uri", redirectUrl},
                                      {"code", *code}};
    BackendClient::Instance().ExecuteCloudScript(
        "getUserData", args, true, this,
        [this](const BackendClient::Json& r) {
            // The order matters: value() and contains() look up members, which needs an object,
            // and r["data"] is read only once it is known to exist.
            const bool ok = r.is_object() && r.value("success", false) == true && r.contains("data") &&
                            r["data"].is_object();
            engine::Log::Info(std::string("Received message: getUserData ") + (ok ? "success" : "refused"), this);
            if (!ok) return;
            const auto& data = r["data"];
            zbdTag = data.contains("gamertag") && data["gamertag"].is_string() ? data["gamertag"].get<std::string>()
                                                                             : std::string();
            zbdEmail = data.contains("email") && data["email"].is_string() ? data["email"].get<std::string>() : std::string();
            // The tag alone decides: an answer without an e-mail still counts as a login, one
            // without a tag does not.
            LoggedIn = !zbdTag.empty();
            if (emailText) emailText->text = zbdEmail;
            if (GamerTagText) GamerTagText->text = zbdTag;
            // Comes after the fields are set, because PostToDatabase reads the tag and e-mail from
            // the login instance.
            if (WannaUseFirebase && FireBaseDatabaseController::instance)
                FireBaseDatabaseController::instance->PostToDatabase();
        },
        [this](const std::string& e) {
            engine::Log::Warning("Failed to execute cloud script. Error: " + e, this);
        });
}

void FireBaseDatabaseController::PostToDatabase() {
    auto* login = ZBDLoginController::instance.get();
    // Without a gamer tag there is no login to record, so no request is sent.
    if (!login || login->zbdTag.empty()) return;
    BackendClient::Instance().Call(
        "/Client/UpdateUserData", BackendClient::Json{{"Data", {{"GamerTag", login->zbdTag}, {"Email", login->zbdEmail}}}},
        this, [](const BackendClient::Json&) {},
        [this](const std::string& e) { engine::Log::Warning("User record not written: " + e, this); });
}

}  // namespace game

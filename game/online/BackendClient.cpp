/*
 * Sends JSON posts to the backend and turns each reply into one of two callbacks, data or error
 * text. Login, plain calls and cloud scripts all go through Post, which adds the session ticket
 * where asked, counts the request as pending and has ReadReply sort the outcome. A successful
 * login stores the ticket that later calls carry, so login comes first. The install secret is read
 * from the preferences at each login and made when none is usable.
 */
#include "game/online/BackendClient.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Crypto.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {

constexpr const char* kSecretKey = "BackendInstallSecret";

// Accepts exactly what InstallSecret makes: 32 random bytes written as 64 lowercase hex digits.
// Uppercase digits count as damage, so a change of length or case here would replace stored
// secrets and with them the accounts.
bool IsHexSecret(const std::string& s) {
    if (s.size() != 64) return false;
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

/// The reply's "data" object, or an error text.
bool ReadReply(engine::WebRequest& request, BackendClient::Json& data, std::string& error) {
    // With exceptions turned off, a body that is not JSON gives a discarded value, which is tested
    // below, instead of throwing out of the reply handler.
    const auto body = BackendClient::Json::parse(request.text(), nullptr, false);
    if (request.isNetworkError()) {
        error = "network: " + request.error();
        return false;
    }
    // This has to come before the lookups below, which need an object. The status code is put in
    // the text because such a body has no error fields to quote.
    if (body.is_discarded() || !body.is_object()) {
        error = "malformed reply (status " + std::to_string(request.responseCode()) + ")";
        return false;
    }
    if (request.isHttpError() || !body.contains("data") || !body["data"].is_object()) {
        // Tests for the key before indexing, since indexing a const JSON object with a missing key
        // is undefined. A missing or non-string field reads "?", so a reply with only "error" set
        // to "Denied" gives "Denied: ?".
        const auto text = [&](const char* key) {
            return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string("?");
        };
        error = text("error") + ": " + text("errorMessage");
        return false;
    }
    data = body["data"];
    return true;
}

}  // namespace

BackendClient& BackendClient::Instance() {
    static BackendClient client;
    return client;
}

std::string BackendClient::DefaultBaseUrl() {
    const char* env = std::getenv("VANTREL_BACKEND_URL");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : "http://127.0.0.1:8765";
}

std::string BackendClient::InstallSecret() {
    auto secret = engine::Prefs::GetString(kSecretKey);
    if (!IsHexSecret(secret)) {
        // The server binds an account to the secret of its first login, so a new secret is a new
        // account; the old one stays closed to this install.
        if (secret.empty())
            engine::Log::Warning("Backend: no install secret stored (a first run, or a lost one): a new one is made, "
                                 "and the backend makes a new account for it");
        else
            engine::Log::Warning("Backend: the stored install secret is damaged: a new one is made, and the backend "
                                 "makes a new account for it");
        const auto bytes = engine::Crypto::RandomBytes(32);
        secret = engine::Crypto::Hex(bytes.data(), bytes.size());
        engine::Prefs::SetString(kSecretKey, secret);
        // Saved at once, before the secret goes out in a login: if it were lost after the server
        // had bound an account to it, the next run would make another secret and so another
        // account.
        engine::Prefs::Save();
    }
    return secret;
}

// Only the ticket goes; the base URL, the timeout and the pending count stay.
void BackendClient::Reset() { ticket.clear(); }

// The fail callback is copied into the success handler as well as passed on, because a reply that
// reads well can still lack a ticket. It is sent without a ticket, as this is the call that
// obtains one.
void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, const engine::Object* owner,
                                      OnData ok, OnError fail) {
    Json body = {{"CustomId", customId}, {"InstallSecret", InstallSecret()}, {"CreateAccount", createAccount}};
    Post("/Client/LoginWithCustomID", body, false, owner,
         [this, ok = std::move(ok), fail](const Json& data) {
             if (!data.contains("SessionTicket") || !data["SessionTicket"].is_string()) {
                 if (fail) fail("malformed reply: no session ticket");
                 return;
             }
             // Stored before ok runs, so that callback can already make calls that need the
             // session.
             ticket = data["SessionTicket"].get<std::string>();
             Json rest = data;
             // Erased from a copy, as the reply is const; the ticket thus stays inside this class.
             rest.erase("SessionTicket");
             if (ok) ok(rest);
         },
         fail);
}

void BackendClient::Call(const std::string& route, Json body, const engine::Object* owner, OnData ok, OnError fail) {
    Post(route, body, true, owner, std::move(ok), std::move(fail));
}

void BackendClient::ExecuteCloudScript(const std::string& name, Json args, bool playStreamEvent,
                                       const engine::Object* owner, OnData ok, OnError fail) {
    Json body = {{"FunctionName", name}, {"FunctionParameter", std::move(args)},
                 {"GeneratePlayStreamEvent", playStreamEvent}};
    Post("/Client/ExecuteCloudScript", body, true, owner,
         [ok = std::move(ok), fail](const Json& data) {
             // Only the key's presence is tested, so the result may be any JSON value, null
             // included. Data of {"FunctionResult": 5} hands 5 to ok.
             if (!data.contains("FunctionResult")) {
                 if (fail) fail("malformed reply: no function result");
                 return;
             }
             if (ok) ok(data["FunctionResult"]);
         },
         fail);
}

void BackendClient::Post(const std::string& route, const Json& body, bool withTicket, const engine::Object* owner,
                         OnData ok, OnError fail) {
    // Base and route are joined as they stand, so the route brings its own leading slash.
    auto request = engine::WebRequest::Post(base + route, body.dump(), "application/json");
    request->SetTimeout(timeoutSeconds);
    // Without a session the server refuses the call (401), so the caller hears of it the usual way.
    if (withTicket && !ticket.empty()) request->SetRequestHeader("X-Authorization", ticket);
    // Counts down when the handler is gone: run, or dropped with its owner.
    ++pending;
    // A shared_ptr runs its deleter even for a null pointer, once, when the last copy goes. Copies
    // of the handler share that one count, so however the handler ends, pending drops by exactly
    // one.
    auto done = std::shared_ptr<void>(nullptr, [this](void*) { --pending; });
    // When the handler runs, it calls either ok or fail, never both, and an empty callback is
    // skipped.
    request->Send(owner, [ok = std::move(ok), fail = std::move(fail), done](engine::WebRequest& r) {
        Json data;
        std::string error;
        if (!ReadReply(r, data, error)) {
            if (fail) fail(error);
            return;
        }
        if (ok) ok(data);
    });
}

}  // namespace game

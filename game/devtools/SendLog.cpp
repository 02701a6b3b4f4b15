/*
 * Posts one scrubbed line of text to a log script over HTTP. Start and outside callers both go
 * through SendPlayerAILog, which checks the settings and the address before it starts the PostData
 * routine. The routine builds the address, waits for the reply and logs the outcome.
 */
#include "game/devtools/SendLog.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/web/WebRequest.h"
#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/PlayerDataScrubber.h"
#include "game/flow/UrlEscape.h"

namespace game {

SendLog::SendLog() : postDataURL(DevToolsSettings::Current().LogScript("WriteLog.php")) {}

void SendLog::Describe(engine::TypeBuilder<SendLog>& t) {
    t.Field("postDataURL", &SendLog::postDataURL)
        .Field("log", &SendLog::log)
        .Method("SendPlayerAILog", &SendLog::SendPlayerAILog);
}

void SendLog::Start() { SendPlayerAILog(); }

void SendLog::SendPlayerAILog() {
    const DevToolsSettings& s = DevToolsSettings::Current();
    if (!s.remoteLogOn()) {
        engine::Log::Info("Log line not sent: the developer log server is not set", this);
        return;
    }
    // postDataURL is an open field that may have changed since the constructor filled it, so it is
    // checked at each send.
    if (!DevToolsSettings::Within(postDataURL, s.logServer)) {
        engine::Log::Error("Log line refused: its address is not on the developer log server", this);
        return;
    }
    StartRoutine("PostData", PostData(log));
}

// Takes the text by value, because the routine outlives the call that started it.
engine::Routine SendLog::PostData(std::string action) {
    // The random number makes the address vary from post to post.
    URL = postDataURL + "?var=" + UrlEscape(engine::Fmt::Float(engine::Random::value()));
    engine::Log::Info("URL: " + URL, this);
    engine::WebForm form;
    // Scrubbed here, at the last step before the text leaves the game.
    form.AddField("action", PlayerDataScrubber::Scrub(action));
    auto request = engine::WebRequest::Post(URL, form);
    request->SetTimeout(DevToolsSettings::Current().requestTimeout);
    engine::Log::Info("SendingData", this);
    co_await request;
    engine::Log::Info("receiving feedback", this);
    if (request->result() == engine::WebResult::Success)
        engine::Log::Info(request->text(), this);
    else
        engine::Log::Error("There was an error saving data: " + request->error(), this);
}

}  // namespace game

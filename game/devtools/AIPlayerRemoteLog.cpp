/*
 * Collects the bot's log lines and posts them as form data to the log server's scripts. Lines
 * gather in tempLog, and the timer in Update only marks a batch as due; the next recorded line
 * carries it out through PostData. Set-up, append and delete requests go through Send, which makes
 * the checks and keeps each started request in inFlight so that OnQuit can wait for it. LogName is
 * shared by these requests, so InitPlayerAILog has to run before lines meant for the build's own
 * file.
 */
#include "game/devtools/AIPlayerRemoteLog.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/system/Application.h"
#include "game/core/ReadLoadBVC.h"
#include "game/devtools/DevToolsSettings.h"
#include "game/devtools/PlayerDataScrubber.h"
#include "game/devtools/RemoteFileName.h"
#include "game/flow/UrlEscape.h"

namespace game {

namespace {

bool Succeeded(const engine::WebRequest& r) { return r.result() == engine::WebResult::Success; }

}  // namespace

// The addresses and the time-out are copied once, here. Send reads the settings again on each
// call, so an address copied here is tested against the log server in force at the time of
// sending.
AIPlayerRemoteLog::AIPlayerRemoteLog() {
    const DevToolsSettings& s = DevToolsSettings::Current();
    initDataURL = s.LogScript("InitLog.php");
    postDataURL = s.LogScript("WriteLog.php");
    deleteDataURL = s.LogScript("DeletePreviousLog.php");
    screenShotURL = s.LogScript("Screenshot2.php");
    requestTimeout = s.requestTimeout;
}

std::string AIPlayerRemoteLog::BuildTag() {
    return engine::Application::identifier() + "_" + engine::Application::version() + "_" + ReadLoadBVC::BVC;
}

void AIPlayerRemoteLog::OnCreated(engine::Object* ownerObject) {
    owner = engine::Ref<engine::Object>(ownerObject);
    // An empty owner reference alone could mean "none was given" or "destroyed since". This flag
    // keeps the two apart for Send, which goes on without an owner in the first case and refuses
    // in the second.
    owned = ownerObject != nullptr;
    // A shipped scene holds the bot switched off; it must not write files or call anyone.
    if (!DevToolsSettings::Current().remoteLogOn()) return;
    CreateHTMLDocument();
    DeletePlayerAILog();
}

void AIPlayerRemoteLog::Update(float dt) {
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) PostData("This is a text");
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        engine::Log::Info("<color=blue>uplading test image</color>");
        TakeScreenshot();
    }
    sendTimer += dt;
    if (sendTimer >= sendTime) {
        // The overshoot is dropped, not carried over: with sendTime 5, a timer of 4.99 plus a
        // frame of 0.03 restarts at 0, not at 0.02. The flag then stays set until a line is
        // recorded, however long that takes.
        sendTimer = 0.0f;
        isSendTime = true;
    }
}

void AIPlayerRemoteLog::OnQuit() {
    // The last batch is posted before inFlight is copied, so its request is among those waited
    // for.
    if (!tempLog.empty()) {
        PostData(tempLog);
        tempLog.clear();
        isSendTime = false;
    }
    // Blocking is fine here: the application ends right after, and each wait has its time-out.
    const auto pending = inFlight;
    for (const auto& request : pending)
        if (!request->isDone()) request->WaitForCompletion();
    inFlight.clear();
}

// Finished requests stay in inFlight until the next Send prunes them, so the list's size would
// count too many.
int AIPlayerRemoteLog::RequestsOut() const {
    return static_cast<int>(std::count_if(inFlight.begin(), inFlight.end(),
                                          [](const engine::WebRequest::Ptr& r) { return !r->isDone(); }));
}

std::string AIPlayerRemoteLog::RandomQuery() {
    return "?var=" + UrlEscape(engine::Fmt::Float(engine::Random::value()));
}

// Returns true once the request has started, which says nothing of its outcome; that reaches only
// the handler. On false nothing was started and the handler is never called.
bool AIPlayerRemoteLog::Send(std::string_view what, const std::string& url, const engine::WebForm& form,
                             const std::string& fileName, std::string_view extension,
                             engine::WebRequest::Handler done) {
    const DevToolsSettings& s = DevToolsSettings::Current();
    if (!s.remoteLogOn()) {
        engine::Log::Info("Player AI " + std::string(what) + " not sent: the developer log server is not set");
        return false;
    }
    if (!DevToolsSettings::Within(url, s.logServer)) {
        engine::Log::Error("Player AI " + std::string(what) + " refused: its address is not on the developer log server");
        return false;
    }
    if (!RemoteFileName::IsAllowed(fileName, extension)) {
        engine::Log::Error("Player AI " + std::string(what) + " refused: bad file name '" + fileName + "'");
        return false;
    }
    // The bot's object is gone: its requests would be cancelled at once.
    if (owned && !owner) return false;
    // Pruning on each send keeps the list from growing over a long run.
    std::erase_if(inFlight, [](const engine::WebRequest::Ptr& r) { return r->isDone(); });
    auto request = engine::WebRequest::Post(url, form);
    request->SetTimeout(requestTimeout);
    request->Send(owner.Alive(), std::move(done));
    inFlight.push_back(request);
    return true;
}

void AIPlayerRemoteLog::DeletePlayerAILog() {
    engine::Log::Info("Deleting Previous Data");
    engine::WebForm form;
    form.AddField("file", LogName);
    Send("delete request", deleteDataURL, form, LogName, ".html", [](engine::WebRequest& r) {
        engine::Log::Info("receiving feedback");
        if (Succeeded(r))
            engine::Log::Info("deleting data: " + r.text());
        else
            engine::Log::Error("There was an error deleting data: " + r.error());
    });
}

void AIPlayerRemoteLog::PostData(const std::string& action) {
    // URL is set ahead of Send's checks, so LastURL also shows an address whose request was
    // refused.
    URL = postDataURL + RandomQuery();
    engine::WebForm form;
    // The break is added after scrubbing and once per post; lines inside a batch are parted only
    // by their line feeds.
    form.AddField("action", PlayerDataScrubber::Scrub(action) + "<br>");
    form.AddField("file", LogName);
    if (!Send("log", URL, form, LogName, ".html", [](engine::WebRequest& r) {
            if (Succeeded(r))
                engine::Log::Info("PlayerAI data added: " + r.text());
            else
                engine::Log::Error("There was an error saving data: " + r.error());
        }))
        return;
    engine::Log::Info(engine::Fmt::Format("SendingData to playerAI Log: {0}", LogName));
}

void AIPlayerRemoteLog::RecordAILog(const std::string& log, bool immediate) {
    // Off, nothing would ever send the batch: collecting it would only grow.
    if (!DevToolsSettings::Current().remoteLogOn()) return;
    tempLog += log;
    // An immediate line takes along everything collected before it, so the order is kept. It
    // leaves sendTimer running: sent at 4 of 5 seconds, the next batch is due one second later.
    if (!immediate && !isSendTime) return;
    isSendTime = false;
    const std::string batch = std::move(tempLog);
    // A moved-from string has an unspecified value, so it is cleared explicitly before new lines
    // are added.
    tempLog.clear();
    PostData(batch);
}

void AIPlayerRemoteLog::writeLog(const std::string& message, bool immediate) { RecordAILog(message + "\n", immediate); }

// Goes past tempLog, so this text can be sent ahead of lines recorded earlier but still waiting in
// the batch.
void AIPlayerRemoteLog::SendPlayerAILog(const std::string& log) { PostData(log); }

void AIPlayerRemoteLog::InitPlayerAILog(const std::string& log) {
    const std::string tag = BuildTag();
    // Must be set before InitData, which sends it as the file to set up; later posts then append
    // to the same name.
    LogName = engine::Fmt::Format("PlayerAIData_{0}.html", tag);
    const std::string picture = engine::Fmt::Format("Screenshot_{0}.png", tag);
    const DevToolsSettings& s = DevToolsSettings::Current();
    screenShot = s.remoteLogOn() ? s.LogScript("upload/" + picture) : std::string();
    InitData(log);
}

void AIPlayerRemoteLog::InitData(const std::string& action) {
    URL = initDataURL + RandomQuery();
    engine::WebForm form;
    form.AddField("action", PlayerDataScrubber::Scrub(action));
    form.AddField("file", LogName);
    if (!Send("set-up", URL, form, LogName, ".html", [](engine::WebRequest& r) {
            engine::Log::Info("receiving feedback from HTML structure");
            if (Succeeded(r))
                engine::Log::Info("HTML structure: " + r.text());
            else
                engine::Log::Error("There was an error saving the HTML structure: " + r.error());
        }))
        return;
    engine::Log::Info("Sending HTML structure");
}

}  // namespace game

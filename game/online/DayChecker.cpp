/*
 * Runs a countdown that survives restarts by keeping its target date and a running flag in the
 * preferences. Synchronise fetches the server time, derives the device clock's offset, then reads
 * the stored state back and sets the countdown going. Update compares the corrected clock with the
 * target each frame and writes the time left. SetTime begins a new wait by storing it first and
 * then running Synchronise again.
 */
#include "game/online/DayChecker.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/WebRequest.h"
#include "game/online/BackendClient.h"

namespace game {

void DayChecker::Describe(engine::TypeBuilder<DayChecker>& t) {
    t.Field("dayDurationInSeconds", &DayChecker::dayDurationInSeconds)
        .Field("remainingTimeText", &DayChecker::remainingTimeText)
        .Field("worldTimeUrl", &DayChecker::worldTimeUrl)
        .Method("SetTime", &DayChecker::SetTime)
        .Method("ClearRemainingTimeText", &DayChecker::ClearRemainingTimeText);
}

void DayChecker::Start() { StartRoutine("Synchronise", Synchronise(true)); }

engine::Routine DayChecker::Synchronise(bool withIdleText) {
    auto request = engine::WebRequest::Get(worldTimeUrl.empty() ? BackendClient::Instance().baseUrl() + "/api/ip"
                                                                : worldTimeUrl);
    request->SetTimeout(10.0f);
    co_await request;
    // Parsing without exceptions keeps a bad body from throwing inside the routine; it then fails
    // the is_object test.
    const auto reply = nlohmann::json::parse(request->text(), nullptr, false);
    engine::DateTime server;
    // The tests run left to right, each making the next lookup valid. The offset is server minus
    // device, both in UTC: server 12:02 and device 12:00 give two minutes, which Update adds to
    // the local time. On failure the earlier offset stays and the countdown still goes on.
    if (request->result() == engine::WebResult::Success && reply.is_object() && reply.contains("datetime") &&
        reply["datetime"].is_string() && engine::DateTime::TryParseIso8601(reply["datetime"].get<std::string>(), server))
        timeOffset = server.ToUniversalTime() - engine::DateTime::UtcNow();
    else
        engine::Log::Error("Failed to synchronize time with the server", this);
    if (engine::Prefs::HasKey("TargetDate")) {
        engine::DateTime stored;
        // Parsed into a local first, so an unreadable text leaves targetDate as it was.
        if (engine::DateTime::TryParse(engine::Prefs::GetString("TargetDate"), stored)) targetDate = stored;
        else engine::Log::Error("DayChecker: the stored target date cannot be read", this);
    }
    // StartNow is raised only here, after the request has ended, which keeps Update idle until the
    // offset and the target date are in place.
    if (engine::Prefs::GetInt("TimeStartNow", 0) == 1) {
        StartNow = true;
        over = false;
    } else if (withIdleText && remainingTimeText) {
        remainingTimeText->text = "*You can Cash Out once in a day.";
    }
}

void DayChecker::Update() {
    if (!StartNow || over) return;
    const engine::DateTime now = engine::DateTime::Now() + timeOffset;
    if (now >= targetDate) {
        // Once: the wait is over and stays over until the next SetTime.
        engine::Log::Info("The day is over!", this);
        // Clearing the flag keeps a later start from resuming a finished wait.
        engine::Prefs::SetInt("TimeStartNow", 0);
        over = true;
        return;
    }
    const engine::TimeSpan left = targetDate - now;
    char buf[32];
    // Two digits each: 3 hours, 4 minutes and 5 seconds left show as "Next day in: 03:04:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    if (remainingTimeText) remainingTimeText->text = std::string("Next day in: ") + buf;
}

void DayChecker::SetTime() {
    // With the default 86400 seconds, a call at 10:00 on the corrected clock sets the target to
    // 10:00 the next day.
    targetDate = (engine::DateTime::Now() + timeOffset).AddSeconds(dayDurationInSeconds);
    // Date and flag must be stored before the routine starts, because Synchronise reads both back
    // from the preferences.
    engine::Prefs::SetString("TargetDate", targetDate.ToString());
    engine::Prefs::SetInt("TimeStartNow", 1);
    engine::Prefs::Save();
    // Ends a synchronisation still waiting for its reply, so that two do not run side by side.
    StopRoutine("Synchronise");
    StartRoutine("Synchronise", Synchronise(false));
}

void DayChecker::ClearRemainingTimeText() {
    if (remainingTimeText) remainingTimeText->text.clear();
}

}  // namespace game

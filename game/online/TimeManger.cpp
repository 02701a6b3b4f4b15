/*
 * Fetches the time from a web service and keeps it as a local date-time plus split date and time
 * texts, which other components read through sharedInstance. Start runs the first fetch; a caller
 * that needs a fresh value starts getMyTime again and waits for it to end before reading.
 */
#include "game/online/TimeManger.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "game/online/BackendClient.h"

namespace game {

void TimeManger::Describe(engine::TypeBuilder<TimeManger>& t) {
    t.Field("worldTimeUrl", &TimeManger::worldTimeUrl).Method("getMyTime", &TimeManger::getMyTime);
}

// The first instance keeps the role; a later one does not replace it while it is set.
void TimeManger::Awake() {
    if (!sharedInstance) sharedInstance = engine::Ref<TimeManger>(this);
}

void TimeManger::OnDestroy() {
    if (sharedInstance.get() == this) sharedInstance = {};
}

void TimeManger::Start() {
    engine::Log::Info("TimeManager script is Ready.", this);
    StartRoutine("getMyTime", getMyTime());
}

engine::Routine TimeManger::getMyTime() {
    const std::string url = worldTimeUrl.empty() ? BackendClient::Instance().baseUrl() + "/api/ip" : worldTimeUrl;
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(10.0f);
    co_await request;
    bool read = false;
    if (request->result() == engine::WebResult::Success) {
        // Parsing without exceptions yields a non-object on bad input. The tests below must keep
        // their order, so that the key is read only once it is known to exist.
        const auto reply = nlohmann::json::parse(request->text(), nullptr, false);
        engine::DateTime when;
        if (reply.is_object() && reply.contains("datetime") && reply["datetime"].is_string() &&
            engine::DateTime::TryParseIso8601(reply["datetime"].get<std::string>(), when)) {
            serverTime = when.ToLocalTime();
            hasServerTime = true;
            read = true;
        }
    }
    if (!read) engine::Log::Error("Failed to synchronize time with the server", this);
    WriteTexts();
}

// "03/07/2024 14:05:09" splits into "03/07/2024" and "14:05:09". Without a blank the whole text is
// the date and the time is empty.
void TimeManger::WriteTexts() {
    _timeData = serverTime.ToString();
    const auto blank = _timeData.find(' ');
    _currentDate = _timeData.substr(0, blank);
    _currentTime = blank == std::string::npos ? std::string() : _timeData.substr(blank + 1);
}

// 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
int TimeManger::DateNumber(const std::string& date) {
    engine::DateTime day;
    if (date.empty() || !engine::DateTime::TryParse(date, day)) return 0;
    return day.Year() * 10000 + day.Month() * 100 + day.Day();
}

int TimeManger::getCurrentDateNow() const { return hasServerTime ? DateNumber(_currentDate) : 0; }

std::string TimeManger::getCurrentTimeNow() {
    StartRoutine("getMyTime", getMyTime());
    return _currentTime;
}

}  // namespace game

/*
 * Writes analytics events to a local file, one line of JSON each. An event is turned into text,
 * the file is opened if necessary, rotated if the line would not fit, and then appended to. The
 * descriptor and the tracked size describe the same open file and have to change together. A
 * failure at any step counts the event as lost, and the next event tries again.
 */
#include "platform/analytics/AnalyticsFileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace platform {

namespace {

// Seconds and milliseconds come from one clock reading, so they cannot fall on different sides of
// a second's change.
std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[72];  // room for any int the format could meet
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return text;
}

nlohmann::json ToJson(const engine::Value& value) {
    switch (value.Kind()) {
        case engine::ValueKind::Int:
            return value.AsInt();
        case engine::ValueKind::Float:
            return value.AsFloat();
        case engine::ValueKind::String:
            return value.AsString();
        default:
            return nullptr;  // the engine refuses other kinds before they reach a sink
    }
}

}  // namespace

// Only settles the path and the two stamps; the file is not opened until the first event, so an
// unused sink creates none.
AnalyticsFileSink::AnalyticsFileSink(Options o) : options(std::move(o)) {
    if (options.folder.empty()) options.folder = engine::Files::PersistentDataPath();
    filePath = engine::Files::Combine(options.folder, options.fileName);
    // Events may come before the engine runs or after it stopped.
    sceneName = [] {
        return engine::Engine::HasCurrent() ? engine::SceneManager::GetActiveScene().name() : std::string();
    };
    realTime = [] {
        return engine::Engine::HasCurrent() ? static_cast<double>(engine::Time::realtimeSinceStartup()) : 0.0;
    };
}

AnalyticsFileSink::~AnalyticsFileSink() { Close(); }

// The ordered JSON type keeps the keys in the order they are added here. Line breaks inside a text
// are escaped by the dump, so an event stays on one line.
std::string AnalyticsFileSink::Line(const std::string& name,
                                    const engine::AnalyticsParameters& parameters) const {
    nlohmann::ordered_json line;
    line["name"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (auto& [key, value] : parameters) params[key] = ToJson(value);
    line["parameters"] = std::move(params);
    line["scene"] = sceneName ? sceneName() : std::string();
    line["time"] = realTime ? realTime() : 0.0;
    line["utc"] = UtcNow();
    // Names and texts come from the game; invalid UTF-8 is replaced rather than breaking the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsFileSink::CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) {
    std::string line = Line(name, parameters) + "\n";
    // A negative descriptor means not yet opened, or that an earlier open failed; either way this
    // event tries again.
    if (fd < 0 && !Open()) return;
    if (!RotateIfNeeded(line.size()) || !Append(line)) return;
    ++writtenEvents;
    if (failing) {
        engine::Log::Info("Analytics: writing to " + filePath + " again");
        failing = false;
    }
}

bool AnalyticsFileSink::Open() {
    fd = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Lose(std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Starts from the size of an existing file, so what earlier runs wrote counts towards the
    // limit. Anything but a regular file starts at 0.
    size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    return true;
}

void AnalyticsFileSink::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// With maxBytes 1000 and 950 bytes in the file, a line of 50 still fits and one of 51 rotates
// first. An empty file is never rotated, which lets a line longer than the limit through.
bool AnalyticsFileSink::RotateIfNeeded(std::size_t lineBytes) {
    if (size == 0 || size + lineBytes <= options.maxBytes) return true;
    std::error_code ec;
    // Only a plain file is rotated (never a device the path may name).
    if (!std::filesystem::is_regular_file(filePath, ec)) return true;
    // Closed before the renaming: an open descriptor would follow the file to its new name, and
    // new events would land in the rotated one.
    Close();
    auto rotated = [&](int i) { return filePath + "." + std::to_string(i); };
    if (options.keepFiles <= 0) {
        std::filesystem::remove(filePath, ec);
    } else {
        std::filesystem::remove(rotated(options.keepFiles), ec);
        // Runs from the oldest to the newest so that no file overwrites one still to be moved.
        // With keepFiles 3, .3 is removed, .2 becomes .3, .1 becomes .2 and the current file
        // becomes .1.
        for (int i = options.keepFiles - 1; i >= 1; --i)
            if (std::filesystem::exists(rotated(i), ec))
                std::filesystem::rename(rotated(i), rotated(i + 1), ec);
        std::filesystem::rename(filePath, rotated(1), ec);
    }
    if (ec) engine::Log::Warning("Analytics: could not rotate " + filePath + ": " + ec.message());
    // If the current file could not be moved, this opens it again and the event is appended there;
    // the next event then tries the rotation once more.
    return Open();
}

// A write may take only part of the line, so the loop goes on from what is done, and an
// interrupted call is repeated. size grows only after the whole line is out and so marks where
// this line began: if 20 of 60 bytes were written at size 500, a failure cuts the file back to
// 500.
bool AnalyticsFileSink::Append(const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            // A part of a line would break the one-object-per-line format: take it back.
            if (done > 0 && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
                why += "; a partial line is left";
            }
            Lose(why);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    size += done;
    return true;
}

void AnalyticsFileSink::Lose(const std::string& why) {
    ++lostEvents;
    if (failing) return;
    failing = true;
    engine::Log::Error("Analytics: an event was lost, " + filePath + " cannot be written (" + why +
                       "); further losses are not logged until a write succeeds");
}

}  // namespace platform

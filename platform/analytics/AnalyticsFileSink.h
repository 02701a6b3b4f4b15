#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/analytics/Analytics.h"

namespace platform {

/// The analytics service of the desktop build: every event is appended to a file in the data folder
/// as one JSON object per line (docs/analytics.md), handed to the operating system before the call
/// returns, and the file is rotated once it would pass its size limit. A broken or full disk loses
/// the event that failed, with one logged error for a run of failures; the game goes on.
class AnalyticsFileSink : public engine::IAnalyticsSink {
public:
    struct Options {
        /// Folder of the files; the persistent data folder when empty.
        std::string folder;
        std::string fileName = "analytics.jsonl";
        /// A file that would pass this many bytes is rotated first (a single longer line is written
        /// to a fresh file all the same).
        std::size_t maxBytes = 1024 * 1024;
        /// Rotated files kept: name.1 is the newest, older ones are removed.
        int keepFiles = 3;
    };

    explicit AnalyticsFileSink(Options options);
    ~AnalyticsFileSink() override;
    AnalyticsFileSink(const AnalyticsFileSink&) = delete;
    AnalyticsFileSink& operator=(const AnalyticsFileSink&) = delete;

    void CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override;

    /// The line written for an event, without its line break.
    std::string Line(const std::string& name, const engine::AnalyticsParameters& parameters) const;

    const std::string& path() const { return filePath; }
    int written() const { return writtenEvents; }
    int lost() const { return lostEvents; }

    /// The scene name and the real time stamped on each event; tests fix them.
    std::function<std::string()> sceneName;
    std::function<double()> realTime;

private:
    bool Open();
    void Close();
    /// False when the file could not be opened again (the event is lost).
    bool RotateIfNeeded(std::size_t lineBytes);
    bool Append(const std::string& line);
    void Lose(const std::string& why);

    Options options;
    std::string filePath;
    int fd = -1;
    std::size_t size = 0;
    int writtenEvents = 0, lostEvents = 0;
    /// Set after the error of a run of failures was logged; cleared by the next success.
    bool failing = false;
};

}  // namespace platform

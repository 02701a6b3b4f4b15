#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;      ///< rich-text colour tags are kept as written
    std::string context;   ///< name of the context object, empty when none
};

/// The engine log. Messages go to stderr (unless muted) and to every attached sink. Any thread may
/// write; each line reaches the echo and the sinks whole, one line at a time.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    /// Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Quiet stderr echo (tests keep the console readable); sinks still receive everything.
    static void SetEcho(bool echo);
};

/// Captures every log entry while alive, from any thread; tests read what was logged. Count,
/// Contains and Clear may run while other threads log; read Entries() once they are done.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    int Count(LogLevel level) const;
    /// True when some entry of the level contains the fragment.
    bool Contains(std::string_view fragment, LogLevel level = LogLevel::Error) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    int sinkId;
};

}  // namespace engine

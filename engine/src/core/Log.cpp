#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

// Defined by the scene module; gives the name shown beside a message with a context object.
std::string ContextNameForLog(const Object* context);

namespace {
// One lock for the sinks and the echo: lines from any thread come out whole, and a sink is never
// removed while another thread delivers to it. Recursive so a sink may log or remove itself.
struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogEntry entry{level, std::string(text), context ? ContextNameForLog(context) : std::string()};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.text.c_str(), entry.context.c_str());
    }
    // A sink may remove itself while we deliver: walk a copy.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}
void Log::SetEcho(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex);
        entries.push_back(e);
    });
}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& e : entries) n += e.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(mutex);
    for (auto& e : entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine

#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {

// Defined by the scene module; gives the name shown beside a message with a context object.
std::string ContextNameForLog(const Object* context);

namespace {
struct LogState {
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
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogEntry& e) { entries.push_back(e); });
}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries) n += e.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    for (auto& e : entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine

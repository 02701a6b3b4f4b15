#pragma once
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"

namespace testing_support {

/// Records every custom event while it lives; installs itself as the sink and puts the previous
/// one back at the end.
class AnalyticsRecorder : public engine::IAnalyticsSink {
public:
    struct Event {
        std::string name;
        engine::AnalyticsParameters parameters;
    };

    AnalyticsRecorder() : previous(engine::Analytics::sink()) { engine::Analytics::SetSink(this); }
    ~AnalyticsRecorder() override {
        if (engine::Analytics::sink() == this) engine::Analytics::SetSink(previous);
    }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    void CustomEvent(const std::string& name, const engine::AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.name);
        return out;
    }

    std::vector<Event> events;

private:
    engine::IAnalyticsSink* previous;
};

}  // namespace testing_support

/*
 * Checks custom analytics events and passes the accepted ones to a single sink shared by the whole
 * process. The sink is a raw pointer that is not owned here, so it has to outlive its use or be
 * replaced through SetSink first.
 */
#include "engine/analytics/Analytics.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
IAnalyticsSink* currentSink = nullptr;
}

void Analytics::SetSink(IAnalyticsSink* sink) { currentSink = sink; }
IAnalyticsSink* Analytics::sink() { return currentSink; }

AnalyticsResult Analytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (name.empty()) {
        Log::Error("Analytics.CustomEvent: the event has no name");
        return AnalyticsResult::InvalidData;
    }
    for (auto& [key, value] : parameters) {
        ValueKind k = value.Kind();
        if (k != ValueKind::Int && k != ValueKind::Float && k != ValueKind::String) {
            Log::Error("Analytics.CustomEvent \"" + name + "\": parameter \"" + key +
                       "\" must be an int, a float or a string");
            return AnalyticsResult::InvalidData;
        }
    }
    // Tested after the parameters, so a malformed event is logged and returns InvalidData even
    // when no sink is set.
    if (!currentSink) return AnalyticsResult::NotInitialized;
    currentSink->CustomEvent(name, parameters);
    return AnalyticsResult::Ok;
}

}  // namespace engine

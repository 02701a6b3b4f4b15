#pragma once
#include <map>
#include <string>

#include "engine/reflect/Value.h"

namespace engine {

/// Parameters of a custom event by name: whole numbers, numbers and texts.
using AnalyticsParameters = std::map<std::string, Value>;

/// Where custom events go. The platform's analytics layer implements it; tests record with one.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

enum class AnalyticsResult { Ok, NotInitialized, InvalidData };

/// Custom events for the game, sent to the current sink on the caller's thread.
class Analytics {
public:
    /// Not owned; nullptr drops events from then on.
    static void SetSink(IAnalyticsSink* sink);
    static IAnalyticsSink* sink();
    /// NotInitialized without a sink. InvalidData, logged and not sent, for an empty name or a
    /// parameter that is not an int, a float or a string.
    static AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters = {});
};

}  // namespace engine

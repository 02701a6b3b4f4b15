/*
 * Passes each hand-over operation to a single process-wide handler and keeps a record of it. An
 * exception from the handler becomes a Result with called false and the error text.
 */
#include "platform/android/TransitionPlugin.h"

#include <exception>

namespace platform {

namespace {
struct State {
    TransitionPlugin::Handler handler;
    std::vector<TransitionPlugin::Call> calls;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

TransitionPlugin::Result TransitionPlugin::Invoke(const std::string& operation,
                                                  const std::vector<std::string>& args) {
    // Recorded before the handler is looked at, so a call that finds no plug-in, or one that
    // throws, still appears in Calls().
    S().calls.push_back({operation, args});
    if (!S().handler) return {false, false, "no hand-over plug-in on this platform"};
    try {
        return {true, S().handler(operation, args), {}};
    } catch (const std::exception& e) {
        return {false, false, e.what()};
    } catch (...) {
        return {false, false, "the plug-in failed"};
    }
}

void TransitionPlugin::Install(Handler handler) { S().handler = std::move(handler); }
const std::vector<TransitionPlugin::Call>& TransitionPlugin::Calls() { return S().calls; }
void TransitionPlugin::ClearCalls() { S().calls.clear(); }

}  // namespace platform

#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The maker's cross-app hand-over plug-in. Off Android there is none and every call fails; tests
/// and an Android build install one. An installed plug-in may throw to report a failing call (a
/// missing class or method, an exception on its side): the failure never reaches the game.
class TransitionPlugin {
public:
    /// Answers one operation with its string arguments.
    using Handler = std::function<bool(const std::string& operation, const std::vector<std::string>& args)>;

    struct Result {
        /// The call reached the plug-in and came back.
        bool called = false;
        /// The plug-in's answer (false when the call failed).
        bool value = false;
        std::string error;
    };

    struct Call {
        std::string operation;
        std::vector<std::string> args;
    };

    static Result Invoke(const std::string& operation, const std::vector<std::string>& args);

    /// Installs the plug-in (an empty handler removes it).
    static void Install(Handler handler);
    /// Every call made, answered or not.
    static const std::vector<Call>& Calls();
    static void ClearCalls();
};

}  // namespace platform

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One platform game service (sign-in, scores, the platform's own leaderboard screen).
class GameServiceProvider {
public:
    virtual ~GameServiceProvider() = default;
    virtual bool IsAuthenticated() const = 0;
    /// Calls `done` once with the outcome, at once or later on the main thread.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    /// User names of the players `ids`, in the same order; a service without profiles answers none.
    virtual void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<std::string>)> done) {
        (void)ids;
        if (done) done({});
    }
};

/// The game's door to the platform game service. With no provider installed (the desktop build)
/// nobody is signed in, every request completes at once as failed and no screen opens.
class GameServices {
public:
    static bool IsAuthenticated();
    /// `done` may be empty.
    static void Authenticate(std::function<void(bool)> done);
    static void ReportScore(long long score, const std::string& leaderboardId,
                            std::function<void(bool)> done = {});
    static void ShowLeaderboardUI();
    /// Without a service `done` hears no names at once.
    static void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<std::string>)> done);

    /// Installs the service (null removes it) and hands back the previous one.
    static std::unique_ptr<GameServiceProvider> SetProvider(std::unique_ptr<GameServiceProvider> provider);
    static GameServiceProvider* Provider();
};

}  // namespace platform

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gameservices/GameServices.h"

namespace testing_support {

/// A platform game service driven by the test: sign-in state, the answers to give and what the
/// game asked for.
class ScriptedGameService : public platform::GameServiceProvider {
public:
    struct Score {
        long long score;
        std::string leaderboardId;
    };

    bool authenticated = false;
    /// Answer sign-in at once with this outcome; unset, requests wait in `pendingSignIns`.
    bool answerAtOnce = true;
    bool signInSucceeds = true;

    int authenticateCalls = 0;
    int leaderboardShows = 0;
    std::vector<Score> reported;
    std::vector<std::function<void(bool)>> pendingSignIns;

    bool IsAuthenticated() const override { return authenticated; }
    void Authenticate(std::function<void(bool)> done) override {
        ++authenticateCalls;
        if (!answerAtOnce) {
            pendingSignIns.push_back(std::move(done));
            return;
        }
        authenticated = signInSucceeds;
        if (done) done(signInSucceeds);
    }
    void ReportScore(long long score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override {
        reported.push_back({score, leaderboardId});
        if (done) done(authenticated);
    }
    void ShowLeaderboardUI() override { ++leaderboardShows; }
    /// Names for the ids asked for ("name of <id>").
    std::vector<std::vector<std::string>> usersAskedFor;
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<std::string>)> done) override {
        usersAskedFor.push_back(ids);
        std::vector<std::string> names;
        for (const auto& id : ids) names.push_back("name of " + id);
        if (done) done(names);
    }
};

/// Installs a scripted service for the scope and removes it afterwards.
class ScopedGameService {
public:
    ScopedGameService() {
        auto owned = std::make_unique<ScriptedGameService>();
        service = owned.get();
        platform::GameServices::SetProvider(std::move(owned));
    }
    ~ScopedGameService() { platform::GameServices::SetProvider(nullptr); }
    ScriptedGameService* operator->() const { return service; }
    ScriptedGameService& operator*() const { return *service; }

private:
    ScriptedGameService* service;
};

}  // namespace testing_support

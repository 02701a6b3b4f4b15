/*
 * Forwards each game service request to the one installed provider, or answers it at once when
 * there is none. The provider lives in a single static owner that SetProvider swaps.
 */
#include "platform/gameservices/GameServices.h"

#include <utility>

namespace platform {

namespace {
std::unique_ptr<GameServiceProvider>& Current() {
    static std::unique_ptr<GameServiceProvider> provider;
    return provider;
}

// Calling an empty std::function throws, hence the test. An installed provider receives the
// callback unchecked and must cope with an empty one itself.
void Complete(const std::function<void(bool)>& done, bool ok) {
    if (done) done(ok);
}
}  // namespace

bool GameServices::IsAuthenticated() { return Current() && Current()->IsAuthenticated(); }

void GameServices::Authenticate(std::function<void(bool)> done) {
    if (!Current()) {
        Complete(done, false);
        return;
    }
    Current()->Authenticate(std::move(done));
}

void GameServices::ReportScore(long long score, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
    if (!Current()) {
        Complete(done, false);
        return;
    }
    Current()->ReportScore(score, leaderboardId, std::move(done));
}

void GameServices::ShowLeaderboardUI() {
    if (Current()) Current()->ShowLeaderboardUI();
}

void GameServices::LoadUsers(const std::vector<std::string>& ids,
                             std::function<void(std::vector<std::string>)> done) {
    if (!Current()) {
        if (done) done({});
        return;
    }
    Current()->LoadUsers(ids, std::move(done));
}

std::unique_ptr<GameServiceProvider> GameServices::SetProvider(
    std::unique_ptr<GameServiceProvider> provider) {
    // After the swap the parameter owns the previous provider. A caller that drops the result
    // destroys it, and pointers obtained from Provider() then dangle.
    std::swap(Current(), provider);
    return provider;
}

GameServiceProvider* GameServices::Provider() { return Current().get(); }

}  // namespace platform

#include "game/core/LaunchController.h"

#include <array>
#include <functional>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/core/Locator.h"
#include "platform/gameservices/GameServices.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kStudioEmails = {
    "support@zelvix.games",
    "support@marrowstudio.games",
    "hello@quintal.games",
    "contact@ostrel.games",
};

// The sign-in result changes nothing in the game; one callback serves every attempt.
const std::function<void(bool)>& IgnoreSignInResult() {
    static const std::function<void(bool)> callback = [](bool) {};
    return callback;
}
}  // namespace

std::string LaunchController::Email() const {
    auto index = static_cast<size_t>(_studio);
    return index < kStudioEmails.size() ? kStudioEmails[index] : kStudioEmails[0];
}

void LaunchController::GooglePlayLogIn() {
    if (platform::GameServices::IsAuthenticated()) return;
    platform::GameServices::Authenticate(IgnoreSignInResult());
}

void LaunchController::Awake() {
    if (Instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    GooglePlayLogIn();
    Instance = engine::Ref<LaunchController>(this);
    Locator::Add(this, false);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void LaunchController::Start() {
    // A copy that lost to an earlier controller is already destroyed and never starts.
    engine::Prefs::SetInt("BrannicPro", BrannicPro ? 1 : 0);
    engine::Prefs::SetInt("MobileDevice", desktop ? 0 : 1);
    engine::Prefs::Save();
}

void LaunchController::Update() { BackButton::Update(); }

void LaunchController::Describe(engine::TypeBuilder<LaunchController>& t) {
    t.Field("_autoWatchTime", &LaunchController::_autoWatchTime)
        .Field("_studio", &LaunchController::_studio)
        .Field("BrannicPro", &LaunchController::BrannicPro)
        .Field("desktop", &LaunchController::desktop)
        .Field("_levels", &LaunchController::_levels)
        .Method("GooglePlayLogIn", &LaunchController::GooglePlayLogIn)
        .Method("GooglePlayLogout", &LaunchController::GooglePlayLogout);
}

}  // namespace game

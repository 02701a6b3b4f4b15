#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The persistent launch component: signs in to the platform game service, records the launch
/// preferences, carries the launch settings other screens read and runs the back key every frame.
/// The first copy wins; a later copy removes its object before doing anything.
class LaunchController : public engine::MonoBehaviour {
    VANTREL_TYPE(LaunchController, engine::MonoBehaviour)

    enum class Studio { Zelvix = 0, Marrow = 1, Quintal = 2, Ostrel = 3 };

    static inline engine::Ref<LaunchController> Instance;

    /// Seconds of the save-me countdown.
    int _autoWatchTime = 15;
    Studio _studio = Studio::Zelvix;
    /// Copied to the preference "BrannicPro" at start.
    bool BrannicPro = true;
    /// Desktop build: the touch controls start hidden ("MobileDevice" = 0).
    bool desktop = false;
    /// Number of mission levels.
    int _levels = 0;

    int levelCount() const { return _levels; }
    int autoWatchTime() const { return _autoWatchTime; }
    Studio studio() const { return _studio; }
    /// Contact address of the configured studio.
    std::string Email() const;

    void GooglePlayLogIn();
    void GooglePlayLogout() {}

    static void Describe(engine::TypeBuilder<LaunchController>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::LaunchController::Studio, {0, "Zelvix"}, {1, "Marrow"}, {2, "Quintal"},
                   {3, "Ostrel"})

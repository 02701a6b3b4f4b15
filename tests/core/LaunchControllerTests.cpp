/*
 * Checks what the launch object does when it wakes: it signs the player in, becomes the shared
 * instance, registers with the Locator, moves to the persistent scene and stores its build flags.
 * The fixture puts a Locator and a scripted game service in place first, because waking uses both.
 * Launch sets the scene values before activation, and Saved reads the stored flags back from disk,
 * so tests step a frame before calling it. A second copy must destroy itself without repeating any
 * of this.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "platform/ScriptedGameService.h"
#include "support/EngineFixture.h"

namespace {

using engine::Prefs;
using game::LaunchController;
using game::Locator;

class LaunchControllerTest : public testing_support::EngineFixture {
protected:
    LaunchControllerTest() { Make("Locator")->AddComponent<Locator>(); }

    /// Created inactive so the scene values are in place before it wakes.
    LaunchController* Launch(bool desktop, bool brannicPro) {
        engine::GameObject* object = Make("Launch");
        object->SetActive(false);
        auto* launch = object->AddComponent<LaunchController>();
        launch->desktop = desktop;
        launch->BrannicPro = brannicPro;
        // Activation wakes the component, so a surplus copy is already destroyed when this
        // returns. The pointer is still handed back so that a test can ask IsDestroyed.
        object->SetActive(true);
        return launch;
    }
    /// What the store holds on disk.
    int Saved(const char* key) {
        Prefs::Open(prefsFolder.path());
        // The fallback of -1 tells a key that was never saved from one saved as 0.
        return Prefs::GetInt(key, -1);
    }

    // As a member it is constructed before the fixture's constructor body and so before any
    // controller wakes.
    testing_support::ScopedGameService service;
};

TEST_F(LaunchControllerTest, TheFirstCopySignsInRegistersAndSavesTheLaunchPreferences) {
    LaunchController* launch = Launch(false, true);
    EXPECT_EQ(service->authenticateCalls, 1);
    EXPECT_EQ(LaunchController::Instance.get(), launch);
    EXPECT_EQ(Locator::Get<LaunchController>(), launch);
    EXPECT_EQ(launch->gameObject()->scene(), &engine->PersistentScene());
    EXPECT_EQ(launch->autoWatchTime(), 15);

    Step();
    EXPECT_EQ(Saved("BrannicPro"), 1);
    // MobileDevice is the inverse of desktop: false gives 1 here, true gives 0 in the next test.
    EXPECT_EQ(Saved("MobileDevice"), 1);
}

TEST_F(LaunchControllerTest, ADesktopBuildWritesItsFlags) {
    Launch(true, false);
    Step();
    EXPECT_EQ(Saved("BrannicPro"), 0);
    EXPECT_EQ(Saved("MobileDevice"), 0);
}

TEST_F(LaunchControllerTest, AnAlreadySignedInPlayerIsNotAskedAgain) {
    service->authenticated = true;
    Launch(false, true);
    EXPECT_EQ(service->authenticateCalls, 0);
}

TEST_F(LaunchControllerTest, ALaterCopyRemovesItselfBeforeDoingAnything) {
    LaunchController* first = Launch(false, true);
    Step();
    int registered = Locator::Count();

    // Both flags are the opposite of the first copy's, so if this one wrote them, the saved values
    // would turn from 1 and 1 into 0 and 0.
    LaunchController* second = Launch(true, false);
    EXPECT_TRUE(second->IsDestroyed());
    Step();
    EXPECT_EQ(service->authenticateCalls, 1);
    EXPECT_EQ(Locator::Count(), registered);
    EXPECT_EQ(LaunchController::Instance.get(), first);
    EXPECT_EQ(Saved("MobileDevice"), 1) << "the copy's desktop flag was never written";
    EXPECT_EQ(Saved("BrannicPro"), 1);
}

TEST_F(LaunchControllerTest, WithoutAGameServiceTheSignInFailsQuietly) {
    // The provider has to be taken away before Launch, because signing in happens on waking.
    platform::GameServices::SetProvider(nullptr);
    Launch(false, true);
    Step();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(LaunchControllerTest, EachStudioHasItsContactAddress) {
    LaunchController* launch = Launch(false, true);
    std::string first = launch->Email();
    EXPECT_FALSE(first.empty());
    launch->_studio = LaunchController::Studio::Ostrel;
    EXPECT_NE(launch->Email(), first);
    // A number outside the enumeration reaches the fallback branch of Email.
    launch->_studio = static_cast<LaunchController::Studio>(9);
    EXPECT_EQ(launch->Email(), first) << "an unknown studio falls back to the first";
}

}  // namespace

/*
 * Checks how the engine's pause, focus and quit events reach behaviours in the scene. Each
 * AppListener adds its calls to one shared list, and the tests compare that list exactly, so both
 * the order and the absence of extra calls count. Some tests replace the fixture's engine to see
 * what its end raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A static list outlives any one engine, so quit calls made while an engine is being destroyed can
// still be read afterwards.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class AppListener : public MonoBehaviour {
    VANTREL_TYPE(AppListener, MonoBehaviour)
    bool deactivateOthersOnPause = false;
    GameObject* other = nullptr;

private:
    void OnApplicationPause(bool paused) override {
        Heard().push_back("Pause(" + std::string(paused ? "true" : "false") + "):" + GetName());
        // Changes the scene while the event is still being delivered to the other listeners.
        if (deactivateOthersOnPause && other) other->SetActive(false);
    }
    void OnApplicationFocus(bool focused) override {
        Heard().push_back("Focus(" + std::string(focused ? "true" : "false") + "):" + GetName());
    }
    void OnApplicationQuit() override { Heard().push_back("Quit:" + GetName()); }
};

// Overrides no event. Listener() puts one ahead of every AppListener, so delivery has to get past
// a behaviour that does not react.
class Deaf : public MonoBehaviour {
    VANTREL_TYPE(Deaf, MonoBehaviour)
};

class ApplicationEventTest : public testing_support::EngineFixture {
protected:
    // The list keeps its entries from one test to the next, so each test starts by emptying it.
    ApplicationEventTest() { Heard().clear(); }
    AppListener* Listener(const std::string& name) {
        GameObject* g = Make(name);
        g->AddComponent<Deaf>();
        return g->AddComponent<AppListener>();
    }
    using Calls = std::vector<std::string>;
};

TEST_F(ApplicationEventTest, EventsReachListenersOnActiveObjectsOnlyWhenTheStateChanges) {
    Listener("A");
    Listener("B")->SetEnabled(false);  // disabled behaviours still hear the application
    Listener("Hidden")->gameObject()->SetActive(false);
    Step();
    engine->SetApplicationPaused(true);
    // Repeats the current state, so nobody is called a second time.
    engine->SetApplicationPaused(true);
    engine->SetApplicationFocus(false);
    engine->SetApplicationFocus(false);
    engine->SetApplicationFocus(true);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(Heard(), (Calls{"Pause(true):A", "Pause(true):B", "Focus(false):A", "Focus(false):B",
                              "Focus(true):A", "Focus(true):B", "Pause(false):A", "Pause(false):B"}));
    EXPECT_FALSE(engine->applicationPaused());
    EXPECT_TRUE(engine->applicationFocused());
}

TEST_F(ApplicationEventTest, QuitIsRaisedOnceAndAtTheEngineEndWhenNobodyRaisedIt) {
    Listener("A");
    engine->Quit();
    engine->Quit();
    EXPECT_EQ(Heard(), (Calls{"Quit:A"}));

    Heard().clear();
    // The list was cleared just before, and only B's quit is expected later, so ending an engine
    // that was already told to quit does not raise the event again for A.
    engine.reset();
    engine = std::make_unique<Engine>();
    Listener("B");
    engine.reset();
    EXPECT_EQ(Heard(), (Calls{"Quit:B"}));
    // Leaves the fixture holding an engine again.
    engine = std::make_unique<Engine>();
}

TEST_F(ApplicationEventTest, AListenerChangingTheSceneDuringAnEventIsSafe) {
    // Created before Second and therefore called first, so Second is already inactive when its
    // turn would come.
    AppListener* first = Listener("First");
    AppListener* second = Listener("Second");
    first->deactivateOthersOnPause = true;
    first->other = second->gameObject();
    GameObject* late = Make("Late");
    engine->SetApplicationPaused(true);
    // The listener deactivated by the first is skipped.
    EXPECT_EQ(Heard(), (Calls{"Pause(true):First"}));
    // Added after the pause, so it hears only the return to false. First is destroyed and Second
    // is still inactive, which leaves Late as the only one called.
    late->AddComponent<AppListener>();
    Object::Destroy(first->gameObject());
    engine->SetApplicationPaused(false);
    EXPECT_EQ(Heard(), (Calls{"Pause(true):First", "Pause(false):Late"}));
}

}  // namespace

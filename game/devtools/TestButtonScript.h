#pragma once
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A button bound to TestButton shows in the log that clicks arrive.
class TestButtonScript : public engine::MonoBehaviour {
    VANTREL_TYPE(TestButtonScript, engine::MonoBehaviour)

    void TestButton() { engine::Log::Info("BUTTON WORKS", this); }

    static void Describe(engine::TypeBuilder<TestButtonScript>& t) {
        t.Method("TestButton", &TestButtonScript::TestButton);
    }
};

}  // namespace game

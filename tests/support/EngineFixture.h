#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

/// A temporary folder removed when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

/// A headless engine with a manual clock, a temporary preference store, a fixed random seed and
/// a log capture. Tests step frames explicitly.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Runs `frames` frames of `dt` seconds each (default: exactly one fixed step per frame).
    void Step(int frames = 1, float dt = 0.02f) { engine->Run(frames, dt); }
    /// Runs frames until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float dt = 0.02f);
    engine::GameObject* Make(const std::string& name = "Object") { return engine::GameObject::Create(name); }
    engine::Scene& Scene() { return engine->ActiveScene(); }

    TempFolder prefsFolder;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support

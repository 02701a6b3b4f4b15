#pragma once
#include <memory>

#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/flow/UIManager.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// A new program on the same data folder, with the engine's systems installed: what was not
/// saved is gone, and the interface root of the old one with it.
inline void RestartProgram(std::unique_ptr<engine::Engine>& engine, const TempFolder& prefs) {
    engine.reset();
    game::UIManager::instance = nullptr;
    engine::Prefs::Close();
    engine::Prefs::Open(prefs.path());
    engine = std::make_unique<engine::Engine>();
    engine::InstallEngineSystems(*engine);
    engine::Input::Reset();
}

}  // namespace testing_support

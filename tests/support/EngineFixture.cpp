/*
 * Gives a test its own preference folder and a freshly seeded engine, and takes both down in
 * reverse order.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    // With the process id, keeps folder names apart within and between runs.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("vantrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(base);
    folder = base.string();
}

TempFolder::~TempFolder() {
    // The error code keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

EngineFixture::EngineFixture() {
    engine::Log::SetEcho(false);
    log = std::make_unique<engine::LogCapture>();
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    engine::Prefs::Open(prefsFolder.path());
    engine::Random::InitState(1);
    engine = std::make_unique<engine::Engine>();
}

EngineFixture::~EngineFixture() {
    // The engine goes while the store is still open.
    engine.reset();
    engine::Prefs::Close();
}

void EngineFixture::RunFor(float seconds, float dt) {
    // Whole frames only: 0.05 s at 0.02 takes three.
    float end = engine->clock().unscaledTime + seconds;
    while (engine->clock().unscaledTime + 1e-6 < end) engine->Step(dt);
}

}  // namespace testing_support

// The earn-ammo refill in a shipped mission level, reached from the first scene as the app does:
// the player fires his rifle dry, and the HUD's earn-ammo button refills its reserve when the
// connection check reaches the server, and not when it does not.
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "PlayerRifle.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/flow/UIManager.h"
#include "game/online/EarnAmmoScript.h"
#include "game/online/InternetPing.h"
#include "game/weapons/IBalanceSettings.h"
#include "online/BackendFixture.h"

namespace {

using game::BackendClient;

struct EarnAmmoCase {
    const char* name;
    bool serverUp;
    bool refilled;
};

class EarnAmmoScenario : public online_testing::BackendFixture, public testing::WithParamInterface<EarnAmmoCase> {
protected:
    EarnAmmoScenario() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
    }
    ~EarnAmmoScenario() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_P(EarnAmmoScenario, AnEmptyRifleIsRefilledOnlyWhileTheServerAnswers) {
    const auto& c = GetParam();
    StartBackend();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    ASSERT_TRUE(StepUntil([] { return Active() == "Menu"; }));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level1"));
    Step(2);
    Settle();
    if (!c.serverUp) server->Stop();
    // The level's connection check asks the backend.
    auto* ping = game::InternetPing::Instance.get();
    ASSERT_NE(ping, nullptr);
    ping->probeUrl = BackendClient::Instance().baseUrl() + "/api/ip";
    ping->CheckForInternetConnection();
    if (c.serverUp) {
        ASSERT_TRUE(StepUntil([&] { return ping->m_InternetAvailable; }));
    }
    RunFor(1.0f);
    ASSERT_EQ(ping->m_InternetAvailable, c.serverUp);

    game::UIManager* ui = game::UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    auto* earn = dynamic_cast<game::EarnAmmoScript*>(ui->m_EarnAmmoButton.Alive());
    ASSERT_NE(earn, nullptr) << "the HUD's earn-ammo button is the interface root's";
    game::Weapon* rifle = testing_support::DrawRifleLikeTheM4([this] { RunFor(1.5f); });
    ASSERT_NE(rifle, nullptr);
    // The last rounds of the clip, none in reserve.
    rifle->ammo = 0;
    rifle->bulletsLeft = 3;
    engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    int frame = 0;
    for (; frame < 600 && rifle->bulletsLeft > 0; ++frame) {
        engine::Input::InjectMouseButton(0, (frame / 5) % 2 == 0);
        Step(1, 1.0f / 60.0f);
    }
    engine::Input::InjectMouseButton(0, false);
    ASSERT_EQ(rifle->bulletsLeft, 0) << "the player fired the clip dry";
    RunFor(0.5f);
    // A clip's worth, and the level's share of clips when balance settings are installed.
    auto* balance = game::IBalanceSettings::instance();
    const float clips = balance ? balance->GetNumberOfClips() : 0.0f;
    const int refill = game::EarnAmmoScript::RefillAmount(rifle->bulletsPerClip, balance ? &clips : nullptr);
    EXPECT_EQ(rifle->ammo, c.refilled ? refill : 0);
    EXPECT_EQ(rifle->bulletsLeft, 0) << "the clip itself is not touched";
    EXPECT_FALSE(earn->gameObject()->activeInHierarchy()) << "the weapon keeps the button hidden";
}

INSTANTIATE_TEST_SUITE_P(Cases, EarnAmmoScenario,
                         testing::Values(EarnAmmoCase{"ServerAnswers", true, true},
                                         EarnAmmoCase{"ServerDown", false, false}),
                         [](const testing::TestParamInfo<EarnAmmoCase>& i) { return std::string(i.param.name); });

}  // namespace

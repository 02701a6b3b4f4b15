// The first mission level as generated: the HUD radar shows the level's enemies a second after the
// load, two soldiers killed in the same frame (one blast) make a streak whose tick shows "double
// kill!" on the HUD, and the dead soldiers' blips go.
#include "game/online/OnlineTypes.h"
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyRig.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/NewRadarScript.h"
#include "game/flow/UIManager.h"
#include "game/flow/killstreak.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Loads the generated level, kills soldiers directly through their damage intake, and reads the
// outcome in the streak's counter, the HUD label and the radar's children. The setup must find the
// enemy container and the UI manager first, since the test works through both.
class StreakRadarScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Level1");
        Step(2);
        container = engine::FindObjectOfType<game::EnemyManager>();
        ui = engine::FindObjectOfType<game::UIManager>();
        ASSERT_TRUE(container && ui);
    }
    game::Enemy* Soldier(const std::string& name) {
        return GameObject::Find(name)->GetComponent<game::Enemy>();
    }
    // Looks the blip up by name among the radar's children, so "Soldier1" becomes
    // "NavMesh_Soldier1". Null means there is no radar or no such child.
    engine::Transform* Blip(const std::string& target) {
        auto* radar = engine::FindObjectOfType<game::NewRadarScript>();
        return radar ? radar->transform()->Find("NavMesh_" + target) : nullptr;
    }

    game::EnemyManager* container = nullptr;
    game::UIManager* ui = nullptr;
};

TEST_F(StreakRadarScenario, TwoSoldiersDownInOneFrameShowADoubleKillAndLeaveTheRadar) {
    auto* streak = dynamic_cast<game::killstreak*>(container->KillStreak());
    ASSERT_NE(streak, nullptr) << "the level's container counts into the level's streak";
    // Leaves 0.2 s of margin over the second the radar takes to show its blips.
    RunFor(1.2f);
    for (const char* name : {"Soldier1", "Soldier2", "Soldier3"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Blip(name), nullptr);
    }
    // Taken before the kills, so the later check reads this same blip object.
    engine::Transform* first = Blip("Soldier1");
    // No frame is stepped between the two hits, which is what puts both deaths in one frame.
    for (const char* name : {"Soldier1", "Soldier2"})
        Soldier(name)->stats()->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    // Read without a step: each kill has to be counted inside its damage call.
    EXPECT_EQ(streak->enemiesKilled, 2);
    GameObject* label = ui->killStreakText.Alive();
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<engine::Text>();
    // The label changes on a later tick, so its text is polled for up to 6 s.
    ASSERT_TRUE(RunUntil([&] { return text->text == "double kill!"; }, 6.0f));
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "a dead soldier's blip hides";
    // Soldier3 was not hit; his blip shows that the radar drops the dead alone.
    EXPECT_TRUE(Blip("Soldier3")->gameObject()->activeSelf());
}

}  // namespace

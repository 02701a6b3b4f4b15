/*
 * Checks that giving an object a parent in the persistent scene moves its whole subtree there, out
 * of reach when the scene it was made in is unloaded.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class ReparentAcrossScenesTest : public testing_support::EngineFixture {};

TEST_F(ReparentAcrossScenesTest, AChildMovesIntoItsParentsScene) {
    engine::GameObject* root = Make("kept");
    engine::Object::DontDestroyOnLoad(root);
    engine::GameObject* child = Make("child");
    engine::GameObject* grandchild = Make("grandchild");
    // Attached while both are still in the ordinary scene, so the grandchild can reach the
    // persistent one only by travelling with its parent.
    grandchild->transform()->SetParent(child->transform());
    child->transform()->SetParent(root->transform());
    EXPECT_EQ(child->scene(), &engine->PersistentScene());
    EXPECT_EQ(grandchild->scene(), &engine->PersistentScene());

    engine::Scene& next = engine->CreateScene("Next");
    engine->UnloadScene(Scene());
    engine->SetActiveScene(next);
    EXPECT_FALSE(child->IsDestroyed()) << "unloading the scene it was made in leaves it alone";
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->childCount(), 1);
}

}  // namespace

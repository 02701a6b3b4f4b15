/*
 * Takes one small skeleton through both states of the ragdoll: held by the animation after the
 * first step, then handed to physics by EnableRagdoll. The fixture registers the enemy types and
 * installs physics, and Bone gives each bone the collider and rigidbody whose flags the test
 * reads.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/enemies/base/RagdollTransitions.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class RagdollTest : public testing_support::EngineFixture {
protected:
    RagdollTest() {
        game::RegisterEnemyTypes(engine::TypeRegistry::Instance());
        engine::InstallPhysics(*engine);
    }
    GameObject* Bone(GameObject* parent, const std::string& name, bool active = true) {
        GameObject* g = Make(name);
        g->transform()->SetParent(parent->transform(), false);
        g->AddComponent<engine::BoxCollider>();
        g->AddComponent<engine::Rigidbody>();
        g->SetActive(active);
        return g;
    }
};

TEST_F(RagdollTest, BonesStartAnimatedAndTurnPhysicalOnRequest) {
    GameObject* body = Make("Soldier");
    GameObject* bones = Make("Bones");
    bones->transform()->SetParent(body->transform(), false);
    GameObject* arm = Bone(bones, "Arm");
    GameObject* spare = Bone(bones, "Spare", false);
    auto* ragdoll = body->AddComponent<game::RagdollTransitions>();
    // Must be set before the first step; until then the component has no bones to switch.
    ragdoll->boneParent = bones;
    Step();
    auto* armBody = arm->GetComponent<engine::Rigidbody>();
    auto* armCollider = arm->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(armBody->isKinematic());
    EXPECT_FALSE(armCollider->enabled());
    EXPECT_TRUE(armCollider->isTrigger());
    // Inactive bones are left as they are.
    EXPECT_FALSE(spare->GetComponent<engine::Rigidbody>()->isKinematic());

    // Turned off first, so the next check shows that EnableRagdoll itself brings the bones back.
    bones->SetActive(false);
    ragdoll->EnableRagdoll();
    EXPECT_TRUE(bones->activeSelf());
    EXPECT_FALSE(armBody->isKinematic());
    EXPECT_TRUE(armCollider->enabled());
    EXPECT_FALSE(armCollider->isTrigger());
    // There is no floor, so an arm that is really under physics falls below its starting height of
    // 0.
    RunFor(0.5f);
    EXPECT_LT(arm->transform()->position().y, 0.0f);
}

}  // namespace

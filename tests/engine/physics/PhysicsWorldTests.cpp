/*
 * Checks that scenes simulate apart from each other and that queries look at the active scene,
 * along with objects kept across loads. One test drops a crate in a second scene that has no
 * floor; the other moves a falling body out of its scene and unloads that scene while the body is
 * in the air.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsWorldTest : public testing_support::PhysicsFixture {};

TEST_F(PhysicsWorldTest, EachSceneSimulatesAndIsQueriedOnItsOwn) {
    engine::Scene& first = Scene();
    Floor();
    engine::Scene& second = engine->CreateScene("Second");
    GameObject* crate = GameObject::Create("Crate", &second);
    crate->transform()->SetPosition({0, 1, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    RunFor(1.0f);
    // Free fall for a second covers about 4.9 m, so from y 1 the crate gets well below -1 unless a
    // floor holds it.
    EXPECT_LT(crate->transform()->position().y, -1.0f) << "the first scene's floor is in another world";

    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 6.0f)) << "the active scene's floor";
    engine->SetActiveScene(second);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 6.0f));
    engine->SetActiveScene(first);
}

TEST_F(PhysicsWorldTest, BodiesKeptAcrossLoadsGoOnAfterTheirSceneUnloads) {
    engine::Scene& level = engine->CreateScene("Level");
    engine->SetActiveScene(level);
    GameObject* keeper = GameObject::Create("Keeper", &level);
    keeper->transform()->SetPosition({0, 3, 0});
    keeper->AddComponent<SphereCollider>();
    keeper->AddComponent<Rigidbody>();
    GameObject* ground = GameObject::Create("Ground", &engine->PersistentScene());
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    Step();
    // This has to come before the unload, or the keeper would go with its level.
    Object::DontDestroyOnLoad(keeper);
    engine->UnloadScene(level);
    RunFor(2.0f);
    ASSERT_TRUE(Object::IsAlive(keeper));
    // The ground's top is at y 0, so the sphere's centre rests one radius above it.
    EXPECT_NEAR(keeper->transform()->position().y, 0.5f, 0.03f) << "moved into the kept objects' world";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit)) << "kept objects are seen by queries";
    EXPECT_EQ(hit.collider->gameObject(), keeper);
}

}  // namespace

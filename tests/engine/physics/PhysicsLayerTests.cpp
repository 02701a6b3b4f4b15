/*
 * Checks the lookups between layer names, layer numbers and masks, then checks that instantiating
 * an object carries its collider, joint and body settings over to the copy. The second test gives
 * an inactive original values that are easy to recognise, reads them back from the copy, and then
 * activates and moves the copy so that a ray can find it. The fixture supplies the log and the
 * helper that makes objects.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/reflect/FieldCodec.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsLayerTest : public testing_support::PhysicsFixture {};

TEST_F(PhysicsLayerTest, LayerNamesComeFromTheSettingsAsset) {
    const std::pair<int, const char*> named[] = {
        {0, "Default"},     {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},       {5, "UI"},
        {9, "AppleTargets"}, {11, "Player"},      {13, "NPCs"},          {14, "Static"},     {15, "Platforms"},
        {18, "WaterIgnore"}, {19, "Breakables"},  {20, "PlayerLean"},    {29, "EnemyHead"}, {30, "PlayerShootables"},
        {31, "Pickups"}};
    for (auto& [layer, name] : named) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LayerMask::NameToLayer(name), layer);
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    // A layer without a name and a number past 31 both give an empty string, while an unknown name
    // gives -1, which can't be mistaken for layer 0.
    EXPECT_EQ(LayerMask::LayerToName(3), "") << "unnamed";
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Layer 31 is the sign bit of an int, so it is shifted as unsigned and then cast; the expected
    // mask is negative.
    EXPECT_EQ(LayerMask::GetMask({"Player", "NPCs", "Pickups"}).value, (1 << 11) | (1 << 13) | static_cast<int>(1u << 31));
    // Clearing first makes sure the name found below was logged by this GetMask call. An unknown
    // name adds no bit, so the mask is that of Player alone.
    log->Clear();
    EXPECT_EQ(LayerMask::GetMask({"Player", "Nope"}).value, 1 << 11);
    EXPECT_TRUE(log->Contains("Nope"));
    // Bit 2 alone is cleared here, which is -5 as an int; -1 has all 32 bits set.
    EXPECT_EQ(Physics::DefaultRaycastLayers, ~(1 << 2));
    EXPECT_EQ(Physics::AllLayers, -1);
}

TEST_F(PhysicsLayerTest, InstantiateCopiesEveryPhysicsField) {
    GameObject* original = Make("Original");
    original->SetActive(false);
    auto* box = original->AddComponent<BoxCollider>();
    box->SetCenter({0, 1, 0});
    box->SetSize({2, 3, 4});
    box->SetIsTrigger(true);
    PhysicMaterial ice;
    ice.dynamicFriction = 0.05f;
    ice.bounciness = 0.3f;
    ice.frictionCombine = PhysicMaterialCombine::Minimum;
    box->SetSharedMaterial(ice);
    auto* capsule = original->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetHeight(3);
    auto* mesh = original->AddComponent<MeshCollider>();
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1});
    mesh->SetConvex(true);
    auto* terrain = original->AddComponent<TerrainCollider>();
    terrain->SetResolution(2);
    // Four different samples for a 2 by 2 grid, so swapped rows or columns would show up in the
    // copy.
    terrain->SetHeights(0, 0, 2, 2, {0, 0.5f, 1, 0.25f});
    auto* cc = original->AddComponent<CharacterController>();
    cc->SetStepOffset(0.5f);
    cc->SetSlopeLimit(30);
    auto* rb = original->AddComponent<Rigidbody>();
    rb->SetMass(3);
    rb->SetIsKinematic(true);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationX);
    rb->SetCenterOfMass({0, -1, 0});
    auto* spring = original->AddComponent<SpringJoint>();
    spring->SetSpring(7);
    spring->SetMaxDistance(2);
    spring->SetAnchor({1, 0, 0});

    GameObject* copy = GameObject::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* box2 = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(box2->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box2->size(), Vector3(2, 3, 4));
    EXPECT_TRUE(box2->isTrigger());
    EXPECT_EQ(box2->sharedMaterial(), ice);
    EXPECT_EQ(copy->GetComponent<CapsuleCollider>()->direction(), 2);
    EXPECT_EQ(copy->GetComponent<CapsuleCollider>()->height(), 3.0f);
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->triangles(), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_TRUE(copy->GetComponent<MeshCollider>()->convex());
    EXPECT_EQ(copy->GetComponent<TerrainCollider>()->GetHeights(0, 0, 2, 2), (std::vector<float>{0, 0.5f, 1, 0.25f}));
    EXPECT_EQ(copy->GetComponent<CharacterController>()->stepOffset(), 0.5f);
    EXPECT_EQ(copy->GetComponent<CharacterController>()->slopeLimit(), 30.0f);
    auto* rb2 = copy->GetComponent<Rigidbody>();
    EXPECT_EQ(rb2->mass(), 3.0f);
    EXPECT_TRUE(rb2->isKinematic());
    EXPECT_EQ(rb2->constraints(), RigidbodyConstraints::FreezeRotationX);
    EXPECT_EQ(rb2->centerOfMass(), Vector3(0, -1, 0));
    auto* spring2 = copy->GetComponent<SpringJoint>();
    EXPECT_EQ(spring2->spring(), 7.0f);
    EXPECT_EQ(spring2->maxDistance(), 2.0f);
    EXPECT_EQ(spring2->anchor(), Vector3(1, 0, 0));

    copy->SetActive(true);
    copy->transform()->SetPosition({0, 0, 10});
    RaycastHit hit;
    // The copied box is a trigger, hence Collide. It is 4 deep around z 10, so its near face is at
    // 8, within the 20 allowed.
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), hit, 20, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, box2) << "the copy is in the world where it was put";
}

}  // namespace

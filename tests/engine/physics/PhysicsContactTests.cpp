/*
 * Checks which trigger and collision callbacks the physics world sends, to whom, in what order and
 * with what contact data. Tests attach a ContactRecorder to the objects of interest, step the
 * world, then compare the recorded entries by kind and by the name of the other object. A recorder
 * can also run a handler as an event arrives, which lets a test destroy objects in the middle of
 * delivery. Recorders are attached before the steps that matter, since they hold just what arrives
 * while they are there.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/reflect/FieldCodec.h"
#include "support/PhysicsFixture.h"

using namespace engine;
using testing_support::ContactRecorder;

namespace {

class PhysicsContactTest : public testing_support::PhysicsFixture {
protected:
    // Kinds in the order they arrived, without the stays.
    static std::vector<std::string> Transitions(const ContactRecorder* r) {
        std::vector<std::string> out;
        for (auto& e : r->entries)
            if (e.kind.find("Stay") == std::string::npos) out.push_back(e.kind + ":" + e.other);
        return out;
    }
};

TEST_F(PhysicsContactTest, TriggersReportOneEnterAndOneExitPerPass) {
    enum class Mover { Kinematic, Dynamic, Controller };
    // The same pass is made by a kinematic body, a dynamic body and a character controller, and
    // all three must produce the same events.
    for (Mover kind : {Mover::Kinematic, Mover::Dynamic, Mover::Controller}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        ContactRecorder* zoneLog = Record(zone);
        GameObject* mover = Make("Mover");
        mover->transform()->SetPosition({-4, 0, 0});
        if (kind == Mover::Controller) {
            mover->AddComponent<CharacterController>()->SetRadius(0.3f);
        } else {
            mover->AddComponent<SphereCollider>()->SetRadius(0.3f);
            auto* rb = mover->AddComponent<Rigidbody>();
            rb->SetUseGravity(false);
            rb->SetIsKinematic(kind == Mover::Kinematic);
            // 4 m/s over a 0.02 s step is 0.08 m, the same distance per step that the other two
            // movers are given.
            if (kind == Mover::Dynamic) rb->SetVelocity({4, 0, 0});
        }
        ContactRecorder* moverLog = Record(mover);
        // 100 steps of 0.08 m carry the mover from x = -4 to about 4, clear of the zone on both
        // sides. It overlaps from -1.3 to 1.3, roughly 32 steps, which leaves plenty of room for
        // more than 5 stays.
        for (int i = 0; i < 100; ++i) {
            Vector3 p = mover->transform()->position();
            if (kind == Mover::Kinematic) Body(mover)->MovePosition(p + Vector3(0.08f, 0, 0));
            if (kind == Mover::Controller) mover->GetComponent<CharacterController>()->Move({0.08f, 0, 0});
            Step();
        }
        EXPECT_GT(mover->transform()->position().x, 3.0f);
        using V = std::vector<std::string>;
        EXPECT_EQ(Transitions(zoneLog), (V{"TriggerEnter:Mover", "TriggerExit:Mover"}));
        EXPECT_EQ(Transitions(moverLog), (V{"TriggerEnter:Zone", "TriggerExit:Zone"}));
        EXPECT_GT(zoneLog->Count("TriggerStay"), 5);
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(mover);
    }
}

TEST_F(PhysicsContactTest, CollisionsReportContactsFromEachSide) {
    GameObject* floor = Floor();
    ContactRecorder* floorLog = Record(floor);
    GameObject* crate = Box("Crate", {0, 2.5f, 0}, Vector3::one(), true);
    ContactRecorder* crateLog = Record(crate);
    RunFor(3.0f);

    // Both counts are asserted first, because the entries returned by Last are dereferenced below.
    ASSERT_EQ(crateLog->Count("CollisionEnter"), 1);
    ASSERT_EQ(floorLog->Count("CollisionEnter"), 1);
    // Refers to an entry inside the recorder, so it is read before further steps can add more.
    const Collision& hit = crateLog->Last("CollisionEnter")->collision;
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // The floor has no rigidbody, so the crate sees none, while the floor sees the crate's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject, floor);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_GT(p.normal.y, 0.99f) << "from the floor towards the crate";
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider, crate->GetComponent<BoxCollider>());
        EXPECT_EQ(p.otherCollider, floor->GetComponent<BoxCollider>());
    }
    // The crate's underside starts 2 m above the floor, so it lands at the square root of 2 x 9.81
    // x 2, about 6.3 m/s. The sign is that of the crate's motion; the floor's side sees it
    // reversed.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f * 2.0f), 0.5f) << "the falling speed at impact";
    EXPECT_GT(hit.impulse.y, 0.0f);
    const Collision& seenByFloor = floorLog->Last("CollisionEnter")->collision;
    EXPECT_EQ(seenByFloor.rigidbody, Body(crate));
    ASSERT_FALSE(seenByFloor.contacts.empty());
    EXPECT_LT(seenByFloor.contacts[0].normal.y, -0.99f);
    EXPECT_EQ(seenByFloor.contacts[0].thisCollider, floor->GetComponent<BoxCollider>());
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);

    int stays = crateLog->Count("CollisionStay");
    EXPECT_GT(stays, 0);
    // The stay count can only stand still if the body really sleeps, so that is asserted before
    // the ten extra steps.
    ASSERT_TRUE(Body(crate)->IsSleeping());
    Step(10);
    EXPECT_EQ(crateLog->Count("CollisionStay"), stays) << "a sleeping body sends no stay";

    Body(crate)->SetVelocity({0, 6, 0});
    // Launched at 6 m/s, the crate needs about 1.2 s to come down again, so after 0.3 s it is
    // still in the air and no second enter is due.
    RunFor(0.3f);
    EXPECT_EQ(crateLog->Count("CollisionExit"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit"), 1);
    EXPECT_EQ(crateLog->Count("CollisionEnter"), 1) << "still one enter until it lands again";
}

TEST_F(PhysicsContactTest, ATriggerSwitchedOnOverABodyReportsEnter) {
    Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one(), true);
    RunFor(3.0f);
    ASSERT_TRUE(Body(crate)->IsSleeping()) << "even a sleeping body is seen";
    struct Case {
        const char* name;
        // Switches the trigger on in the way the case names. The setup below switches it off by
        // the matching means, so each route back into the world is tried separately.
        void (*arm)(GameObject* blast);
    } cases[] = {
        {"collider enabled", [](GameObject* b) { b->GetComponent<SphereCollider>()->SetEnabled(true); }},
        {"object activated", [](GameObject* b) { b->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* blast = Sphere("Blast", {0, 0.5f, 0}, 2.0f);
        auto* sphere = blast->GetComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        ContactRecorder* blastLog = Record(blast);
        if (std::string(c.name) == "collider enabled") sphere->SetEnabled(false);
        else blast->SetActive(false);
        Step(3);
        // Three steps while switched off must give nothing, so the enter that follows comes from
        // arming the trigger and not from its creation.
        EXPECT_EQ(blastLog->Count("TriggerEnter"), 0);
        c.arm(blast);
        Step();
        EXPECT_EQ(blastLog->Count("TriggerEnter", "Crate"), 1);
        // Taking a collider out drops its overlap without an exit, so code that counts enters
        // against exits cannot rely on them to balance here.
        sphere->SetEnabled(false);
        Step();
        EXPECT_EQ(blastLog->Count("TriggerExit"), 0) << "leaving the world is not an exit";
        sphere->SetEnabled(true);
        Step();
        EXPECT_EQ(blastLog->Count("TriggerEnter", "Crate"), 2) << "coming back is a new enter";
        Object::DestroyImmediate(blast);
    }
}

TEST_F(PhysicsContactTest, ContactsNeedABodyOnOneSide) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    ContactRecorder* zoneLog = Record(zone);
    GameObject* wall = Box("Wall", {0, 0, 0});
    ContactRecorder* wallLog = Record(wall);
    GameObject* pillar = Box("Pillar", {0.5f, 0, 0});
    Step(3);
    // The pillar is moved through its transform while it overlaps both others. Even that makes no
    // contact, since none of the three has a rigidbody.
    pillar->transform()->SetPosition({-0.5f, 0, 0});
    Step(3);
    EXPECT_TRUE(zoneLog->entries.empty()) << "static with static gives nothing";
    EXPECT_TRUE(wallLog->entries.empty());

    GameObject* platform = Box("Platform", {0, 0.2f, 0}, Vector3::one(), true);
    // The platform overlaps both the zone and the wall, so one object shows both rules: the
    // trigger reports it, the solid wall does not.
    Body(platform)->SetIsKinematic(true);
    Step(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter", "Platform"), 1) << "a kinematic body is enough for a trigger";
    EXPECT_EQ(wallLog->Count("CollisionEnter"), 0) << "kinematic against static does not collide";
}

TEST_F(PhysicsContactTest, TheCollisionMatrixKeepsLayersApart) {
    int player = LayerMask::NameToLayer("Player");
    int npcs = LayerMask::NameToLayer("NPCs");
    // Fixes the layer numbers that the project settings give these names, as the mask further down
    // is built from them.
    ASSERT_EQ(player, 11);
    ASSERT_EQ(npcs, 13);
    GameObject* floor = Floor();
    floor->layer = npcs;
    GameObject* ghost = Box("Ghost", {0, 1, 0}, Vector3::one(), true);
    ghost->layer = player;
    ContactRecorder* ghostLog = Record(ghost);
    Step();  // both in the world before the matrix changes

    Physics::IgnoreLayerCollision(npcs, player);
    // Set as (npcs, player) and asked as (player, npcs): the order of the two layers must not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, npcs)) << "the matrix is symmetric";
    RunFor(1.0f);
    EXPECT_LT(ghost->transform()->position().y, -2.0f) << "falls through the floor";
    EXPECT_TRUE(ghostLog->entries.empty());
    // The ray's mask has only the bit of the floor's layer, 1 << 13, so a hit can only be the
    // floor.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10.0f, 1 << npcs)) << "queries ignore the matrix";

    Physics::IgnoreLayerCollision(npcs, player, false);
    // A new crate is used because the ghost is already below the floor, and it stands at x = 3 to
    // keep to its own spot.
    GameObject* crate = Box("Crate", {3, 1, 0}, Vector3::one(), true);
    crate->layer = player;
    RunFor(1.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f) << "collisions are back on";

    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, LayerMask::NameToLayer("PlayerLean"))) << "from the settings asset";
    log->Clear();
    // Layers run from 0 to 31, so 32 is the first number out of range. The log is cleared
    // beforehand so that the message must come from this call.
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(log->Contains("0-31"));
}

TEST_F(PhysicsContactTest, AHandlerThatDestroysTheOtherBodyStopsItsCallbacks) {
    GameObject* floor = Floor();
    ContactRecorder* floorLog = Record(floor);
    GameObject* ball = Sphere("Ball", {0, 1, 0}, 0.5f, true);
    GameObject* shell = Box("Shell", {0, 2, 0}, {0.2f, 0.2f, 0.2f});
    // The shell has no body of its own, so its collider belongs to the ball's body and it goes
    // when the ball is destroyed.
    shell->transform()->SetParent(ball->transform());
    ContactRecorder* ballLog = Record(ball);
    ContactRecorder* shellLog = Record(shell);
    GameObject* armored = Sphere("Armored", {3, 1, 0}, 0.5f, true);
    ContactRecorder* armor = Record(armored);
    // Two recorders on one object: the handler destroys the first, and the second shows whether
    // delivery to the rest of the object goes on.
    ContactRecorder* armoredLog = Record(armored);
    // The floor was made first, so its side of each contact is delivered first.
    floorLog->onEvent = [&](const ContactRecorder::Entry& e) {
        if (e.kind != "CollisionEnter") return;
        // Seen from the floor, the collision's rigidbody is the ball's, and destroying its object
        // here comes before the ball's own side has been delivered.
        if (e.other == "Ball") Object::Destroy(e.collision.rigidbody->gameObject());
        if (e.other == "Armored") Object::Destroy(armor);
    };
    RunFor(1.0f);
    EXPECT_EQ(floorLog->Count("CollisionEnter", "Ball"), 1);
    // After the enter the pair is dropped entirely, with neither a stay nor a closing exit for the
    // destroyed ball.
    EXPECT_EQ(floorLog->Count("CollisionStay", "Ball") + floorLog->Count("CollisionExit", "Ball"), 0);
    EXPECT_TRUE(ballLog->entries.empty()) << "destroyed before its turn";
    EXPECT_TRUE(shellLog->entries.empty());
    EXPECT_FALSE(Object::IsAlive(ball));
    EXPECT_TRUE(armor->entries.empty()) << "a destroyed component hears nothing";
    EXPECT_EQ(armoredLog->Count("CollisionEnter", "Floor"), 1) << "its living neighbour still does";
}

TEST_F(PhysicsContactTest, CollidersBelowABodyReportToTheirObjectAndTheBody) {
    Floor();
    GameObject* cart = Make("Cart");
    cart->transform()->SetPosition({0, 1, 0});
    // The cart has a body but no collider, so each contact it hears about must come from the wheel
    // below it.
    cart->AddComponent<Rigidbody>();
    GameObject* wheel = Sphere("Wheel", {0, 0.6f, 0}, 0.5f);
    wheel->transform()->SetParent(cart->transform());
    ContactRecorder* cartLog = Record(cart);
    ContactRecorder* wheelLog = Record(wheel);
    RunFor(1.0f);
    EXPECT_EQ(cartLog->Count("CollisionEnter", "Floor"), 1);
    EXPECT_EQ(wheelLog->Count("CollisionEnter", "Floor"), 1);
    // The body is told which of its colliders was touched, here the wheel's and not one on the
    // cart itself.
    EXPECT_EQ(cartLog->Last("CollisionEnter")->collision.contacts[0].thisCollider, wheel->GetComponent<SphereCollider>());
    EXPECT_NEAR(wheel->transform()->position().y, 0.5f, 0.03f) << "the wheel carries the cart";
}

}  // namespace

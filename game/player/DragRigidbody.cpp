/*
 * Lets the player lift a loose physics body on a spring joint held in front of the camera. Update
 * casts a ray on a press, hangs the body it hits on the joint and starts DragObject, which moves
 * the joint frame by frame until the button is let go, the body is thrown or a check fails. The
 * joint's connected body is the record of what is carried: Carried reads it and DropObject clears
 * it. The body's own drag values are set aside meanwhile, so a release has to go through
 * DropObject to restore them.
 */
#include "game/player/DragRigidbody.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"

namespace game {

using engine::Vector3;

void DragRigidbody::Start() {
    FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
    FPSPlayerComponent = GetComponent<FPSPlayer>();
    InputComponent = GetComponent<InputControl>();
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    // These fallbacks leave the reach unscaled when there is no walker.
    float height = 2.0f, mod = 0.0f;
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive()) {
        mod = walker->playerHeightMod;
        if (auto* c = walker->GetComponent<engine::CapsuleCollider>()) height = c->height();
    }
    // The reach grows with the height modifier: a reach of 2.5 with height 2 and modifier 0.5
    // gives 2.5 / 0.75, about 3.33.
    reachDistanceAmt = reachDistance / (1.0f - mod / height);
}

engine::Rigidbody* DragRigidbody::Carried() const {
    engine::SpringJoint* joint = springJoint.Alive();
    return joint ? joint->connectedBody() : nullptr;
}

void DragRigidbody::Update() {
    InputControl* in = InputComponent.Alive();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    engine::Transform* cam = mainCamTransform.Alive();
    if (!in || !player || !cam) {
        missing.Error("DragRigidbody: needs the player's input, the player and a main camera", this);
        return;
    }
    if (!in->movePress || player->zoomed || player->hitPoints < 1.0f) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->position(), cam->forward(), hit, reachDistanceAmt, layersToDrag.value))
        return;
    engine::Rigidbody* target = hit.rigidbody;
    // A kinematic body ignores the spring's forces, so it cannot be carried.
    if (!target || target->isKinematic()) return;

    // The joint's holder is made at the first pick-up and reused afterwards. It is kinematic so
    // that the load cannot pull it away from where DragObject puts it.
    if (!springJoint) {
        engine::GameObject* dragger = engine::GameObject::Create("Rigidbody dragger");
        auto* body = dragger->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        springJoint = dragger->AddComponent<engine::SpringJoint>();
    }
    engine::SpringJoint* joint = springJoint.Alive();
    engine::Transform* jointTransform = joint->gameObject()->transform();
    // Moved before the anchor is set, because InverseTransformPoint converts with the holder's
    // current position.
    jointTransform->SetPosition(hit.point);
    if (attachToCenterOfMass) {
        Vector3 anchor = transform()->rotation() * target->centerOfMass() + target->position();
        joint->SetAnchor(jointTransform->InverseTransformPoint(anchor));
    } else {
        joint->SetAnchor(Vector3::zero());
    }
    joint->SetSpring(spring);
    joint->SetDamper(damper);
    joint->SetMaxDistance(distance);
    // Connected before the routine is started, since DragObject learns its body from Carried.
    joint->SetConnectedBody(target);
    StartRoutine("DragObject", DragObject(hit.distance));
}

engine::Routine DragRigidbody::DragObject(float hitDistance) {
    engine::Ref<engine::Rigidbody> body = Carried();
    if (engine::Rigidbody* b = body.Alive()) {
        // The flag keeps a restart on a body still held from saving the raised drag as the
        // original one.
        if (!dragState) {
            oldDrag = b->drag();
            oldAngularDrag = b->angularDrag();
            dragState = true;
        }
        // A body that was floating starts to fall normally from its first pick-up. Gravity then
        // stays on, so the sound is not repeated next time. Its pitch follows the time scale: at
        // 0.5 it lies between 0.375 and 0.5.
        if (!b->useGravity()) {
            b->SetUseGravity(true);
            if (auto* source = b->GetComponent<engine::AudioSource>()) {
                float ts = engine::Time::timeScale();
                source->pitch = engine::Random::Range(0.75f * ts, ts);
                source->Play();
            }
        }
        b->SetDrag(drag);
        b->SetAngularDrag(angularDrag);
    }
    for (;;) {
        // Looked up again on each pass, because any of these objects may be destroyed while the
        // routine waits for the next frame.
        InputControl* in = InputComponent.Alive();
        FPSPlayer* player = FPSPlayerComponent.Alive();
        engine::Transform* cam = mainCamTransform.Alive();
        engine::SpringJoint* joint = springJoint.Alive();
        engine::Rigidbody* b = body.Alive();
        if (!in || !in->moveHold || !b || !player || !cam || !joint) break;
        if (player->zoomed || player->hitPoints < 1.0f) break;
        engine::Transform* jointTransform = joint->gameObject()->transform();
        jointTransform->SetPosition(cam->position() + cam->forward() * hitDistance);
        if (in->throwHold) {
            // Bodies lighter than 1 are thrown as if they weighed 0.5. With throwForce 7, a mass
            // of 3 gets an impulse of 21 and a mass of 0.2 gets 3.5.
            float mass = b->mass() >= 1.0f ? b->mass() : 0.5f;
            b->AddForceAtPosition(cam->forward() * (throwForce * mass), jointTransform->position(),
                                  engine::ForceMode::Impulse);
            break;
        }
        // A body stuck behind something is let go once it lags too far: with a reach of 2.5, at
        // 3.5 from the camera.
        if (Vector3::Distance(b->position(), cam->position()) >= reachDistanceAmt * 1.4f) break;
        if (FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive()) walker->holdingObject = true;
        co_await engine::NextFrame();
    }
    // Nothing may be connected any more, for instance after a drop on contact; then only the
    // walker's flag is left to clear.
    if (Carried())
        DropObject();
    else if (FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive())
        walker->holdingObject = false;
}

void DragRigidbody::DropObject() {
    if (FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive()) walker->holdingObject = false;
    engine::SpringJoint* joint = springJoint.Alive();
    if (!joint) return;
    // The drag is restored before the joint is disconnected, as the joint is the only way to the
    // body here.
    if (engine::Rigidbody* b = joint->connectedBody()) {
        b->SetDrag(oldDrag);
        b->SetAngularDrag(oldAngularDrag);
    }
    joint->SetConnectedBody(nullptr);
    dragState = false;
}

void DragRigidbody::OnCollisionStay(const engine::Collision& collision) {
    // A carried body pressed into the player would push him around.
    engine::Rigidbody* carried = Carried();
    // The null test matters: a contact without a rigidbody would otherwise match an empty joint.
    if (carried && collision.rigidbody == carried) DropObject();
}

void DragRigidbody::Describe(engine::TypeBuilder<DragRigidbody>& t) {
    t.Field("spring", &DragRigidbody::spring)
        .Field("damper", &DragRigidbody::damper)
        .Field("drag", &DragRigidbody::drag)
        .Field("angularDrag", &DragRigidbody::angularDrag)
        .Field("distance", &DragRigidbody::distance)
        .Field("reachDistance", &DragRigidbody::reachDistance)
        .Field("throwForce", &DragRigidbody::throwForce)
        .Field("attachToCenterOfMass", &DragRigidbody::attachToCenterOfMass)
        .Field("layersToDrag", &DragRigidbody::layersToDrag)
        .Method("DropObject", &DragRigidbody::DropObject)
        .Method("DragObject", &DragRigidbody::DragObject);
}

}  // namespace game

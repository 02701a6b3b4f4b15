/*
 * Update first places the object at its target, whether or not bobbing is on, and then adds a sine
 * offset to the height while a movement axis is pushed.
 */
#include "game/player/PositionAndHeadBobbing.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace game {

using engine::Mathf;

void PositionAndHeadBobbing::Update() {
    if (engine::GameObject* t = target.Alive())
        transform()->SetPosition(t->transform()->position() + playerHeight);
    if (!canHeadbob) return;
    float h = engine::Input::GetAxisRaw("Horizontal");
    float v = engine::Input::GetAxisRaw("Vertical");
    float wave = 0.0f;
    if (h == 0.0f && v == 0.0f) {
        timer = 0.0f;
    } else {
        // Read before the timer advances, so the first pushed frame starts at Sin(0) = 0, without
        // a jump.
        wave = Mathf::Sin(timer);
        timer += bobbingSpeed;
        // Subtracting a full turn keeps the phase: 6.6 becomes about 0.32.
        if (timer > Mathf::PI * 2.0f) timer -= Mathf::PI * 2.0f;
    }
    engine::Vector3 local = transform()->localPosition();
    // The clamp stops a diagonal push, 1 + 1, from doubling the bob.
    local.y = transform()->position().y +
              wave * bobbingAmount * Mathf::Clamp(Mathf::Abs(h) + Mathf::Abs(v), 0.0f, 1.0f);
    transform()->SetLocalPosition(local);
}

}  // namespace game

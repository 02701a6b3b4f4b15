/*
 * Update eases the image's alpha towards targetAlpha and deactivates the object once it is nearly
 * clear. OnDisable then makes the image opaque white again, so the next activation starts from a
 * full fade.
 */
#include "game/player/BloodController.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void BloodController::Awake() {
    image = GetComponentDerived<engine::Image>();
    if (engine::Image* i = image.Alive()) targetAlpha = i->color.a;
}

void BloodController::ResetFade() {
    if (engine::Image* i = image.Alive()) i->color = engine::Color::white();
}

void BloodController::OnDisable() { ResetFade(); }

void BloodController::Update() {
    engine::Image* i = image.Alive();
    if (!i) return;
    if (engine::Mathf::Abs(i->color.a - targetAlpha) <= 0.0001f) return;
    i->color.a = engine::Mathf::Lerp(i->color.a, targetAlpha, FadeRate * engine::Time::deltaTime());
    // The Lerp covers a share of the remaining gap, so alpha creeps towards 0; this cut-off ends
    // the fade.
    if (i->color.a <= 0.02f) gameObject()->SetActive(false);
}

}  // namespace game

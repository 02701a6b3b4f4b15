/*
 * Animates a counter toward the stored balance. OnEnable copies the balance, Start takes the
 * label's resting colour and scale, and each Update reads the balance again, moves the shown value
 * and then the size. The value must move first, because the size depends on whether it still lies
 * below or above the target.
 */
#include "game/weapons/CubePickupUI.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

namespace {
// Zero counts as positive, so a falling value that lands exactly on the target has arrived.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }
}  // namespace

void CubePickupUI::Describe(engine::TypeBuilder<CubePickupUI>& t) {
    t.Field("Acceleration", &CubePickupUI::Acceleration)
        .Field("textNormalScale", &CubePickupUI::textNormalScale)
        .Field("textLargeScale", &CubePickupUI::textLargeScale)
        .Field("textSmallScale", &CubePickupUI::textSmallScale)
        .Field("scaleSpeed", &CubePickupUI::scaleSpeed)
        .Field("regularColor", &CubePickupUI::regularColor)
        .Field("EarningColor", &CubePickupUI::EarningColor)
        .Field("SpendingColor", &CubePickupUI::SpendingColor)
        .Field("label", &CubePickupUI::label)
        .Field("panel", &CubePickupUI::panel)
        .Field("EarningSound", &CubePickupUI::EarningSound)
        .Field("SpendingSound", &CubePickupUI::SpendingSound)
        .Field("minScale", &CubePickupUI::minScale)
        .Field("maxScale", &CubePickupUI::maxScale);
}

void CubePickupUI::SetLabel(float value) {
    engine::Text* text = label.Alive();
    if (!text) {
        missing.Error("CubePickupUI: no label", this);
        return;
    }
    // The saturating conversion keeps a value outside the int range at its limit, where a plain
    // cast would be undefined.
    text->text = "x " + std::to_string(engine::Mathf::FloatToIntSaturating(value));
}

engine::Vector2 CubePickupUI::labelScale() const {
    engine::RectTransform* rect = panel.Alive();
    if (!rect) return {textCurrentScale, textCurrentScale};
    engine::Vector3 s = rect->transform()->localScale();
    return {s.x, s.y};
}

void CubePickupUI::labelScale(engine::Vector2 scale) {
    engine::RectTransform* rect = panel.Alive();
    if (!rect) {
        missing.Error("CubePickupUI: no panel", this);
        return;
    }
    rect->transform()->SetLocalScale({scale.x, scale.y, 0.0f});
}

// Starting level with the balance means that enabling the counter sets off no run.
void CubePickupUI::OnEnable() { currentBalance = static_cast<float>(BlockCurrency::Balance()); }

void CubePickupUI::Start() {
    // The label's colour and the panel's scale replace the values set for regularColor and
    // textNormalScale; the large and small scales stay absolute.
    if (engine::Text* text = label.Alive()) regularColor = text->color;
    SetLabel(currentBalance);
    if (engine::RectTransform* rect = panel.Alive())
        textCurrentScale = textNormalScale = rect->transform()->localScale().x;
    else
        missing.Error("CubePickupUI: no panel", this);
}

void CubePickupUI::Update() {
    targetBalance = static_cast<float>(BlockCurrency::Balance());
    AnimateValue();
    AnimateSize();
}

void CubePickupUI::AnimateValue() {
    if (currentBalance == targetBalance) return;
    float dt = engine::Time::deltaTime();
    direction = Sign(targetBalance - currentBalance);
    // Speed builds up before it is applied. From 0 to 10, starting at rest with Acceleration 50
    // and dt 0.1, the value goes 0.5, 1.5, 3, 5, 7.5, then 10.5, which is past the target and
    // snaps to 10. After a reversal the old velocity must first be braked, so the value runs on
    // for a while.
    velocity += direction * Acceleration * dt;
    currentBalance += velocity * dt;
    engine::Text* text = label.Alive();
    if (Sign(targetBalance - currentBalance) != direction) {
        currentBalance = targetBalance;
        velocity = 0.0f;
        if (text) text->color = regularColor;
        playingSound = false;
    } else {
        if (text) text->color = direction > 0.0f ? EarningColor : SpendingColor;
        engine::AudioClip* clip = (direction > 0.0f ? EarningSound : SpendingSound).Alive();
        auto* audio = GetComponent<engine::AudioSource>();
        // One sound per run, not one per frame; the flag is cleared when the value crosses the
        // target.
        if (clip && audio && !playingSound) {
            audio->PlayOneShot(clip);
            playingSound = true;
        }
    }
    SetLabel(currentBalance);
}

void CubePickupUI::AnimateSize() {
    float wanted = targetBalance > currentBalance   ? textLargeScale
                   : targetBalance < currentBalance ? textSmallScale
                                                    : textNormalScale;
    float next = engine::Mathf::MoveTowards(textCurrentScale, wanted, scaleSpeed * engine::Time::deltaTime());
    // MoveTowards stops exactly at the wanted scale, so a settled panel is not written again.
    if (next == textCurrentScale) return;
    textCurrentScale = next;
    labelScale({next, next});
}

}  // namespace game

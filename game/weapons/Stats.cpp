/*
 * Keeps an object's health between the difficulty-scaled start value and zero and reports each
 * change through events. Damage scales and subtracts first, then raises the scene events, and last
 * calls the code subscribers and shows the floating text. The codec at the end stores the two
 * scene events as a JSON object and rejects other keys.
 */
#include "game/weapons/Stats.h"

#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/PowerUp.h"

namespace game {

void Stats::Describe(engine::TypeBuilder<Stats>& t) {
    t.Field("health", &Stats::health)
        .Field("maxHealth", &Stats::maxHealth)
        .Field("events", &Stats::events)
        .Field("CBTprefab", &Stats::CBTprefab)
        .Field("hShot", &Stats::hShot)
        .Field("player", &Stats::player)
        .Message("RecalculateDifficulty", &Stats::RecalculateDifficulty)
        .Method("Set", &Stats::Set);
}

void Stats::Start() {
    Set();
    player = Locator::Get<FPSPlayer>();
}

void Stats::Set() { health = IDifficultyService::Scaled(maxHealth); }

void Stats::RecalculateDifficulty() {
    if (!IDifficultyService::Rescale(health)) missing.Error("Stats: no previous difficulty step to rescale from", this);
}

float Stats::PowerUpDamageFactor() {
    // With both counters at 1 the factor is 1 + 0.25 + 0.5 = 1.75.
    return 1.0f + 0.25f * static_cast<float>(PowerUp::bullet) + 0.5f * static_cast<float>(PowerUp::bulletRIP);
}

void Stats::Damage(float amount, engine::Vector3 attackDirection, engine::Vector3 attackPosition) {
    // Later hits on a dead object are dropped, so they cannot raise the death event again. The
    // exact comparison works because the clamp below yields precisely 0.
    if (health == 0.0f) return;
    float scaled = amount * PowerUpDamageFactor();
    health = std::max(health - scaled, 0.0f);
    events.onDamageTaken.Invoke();
    // Health is already reduced here, so this asks whether the hit exceeds what is left: from 100,
    // a hit of 60 leaves 40 and passes, while a hit of 40 leaves 60 and does not.
    if (scaled > health) {
        // The draw gives 0 to 4, so one hit in five is lucky.
        bool lucky = engine::Random::Range(0, 5) == 3;
        bool headShot = hShot.Alive() && hShot->isHeadShot;
        if (lucky || headShot)
            if (FPSPlayer* p = player.Alive()) p->SlowMo();
    }
    // Health is read again after the listeners ran, so one that restores it in onDamageTaken
    // prevents the death event.
    if (health == 0.0f) events.onNoMoreHealth.Invoke();
    // The damage text depends on a subscriber: without one, no text appears.
    if (onDamage.Count() > 0) {
        onDamage.Invoke(scaled, attackDirection, attackPosition);
        InitCBT(engine::Fmt::Float(scaled));
    }
}

void Stats::InitCBT(const std::string& text) {
    engine::GameObject* prefab = CBTprefab.Alive();
    if (!prefab) {
        missing.Error("Stats: no damage text template (CBTprefab)", this);
        return;
    }
    engine::GameObject* cbt = engine::GameObject::Instantiate(prefab);
    if (!cbt) return;
    if (engine::Transform* canvas = transform()->Find("DamageCanvas")) cbt->transform()->SetParent(canvas, false);
    engine::Transform* from = prefab->transform();
    engine::Transform* to = cbt->transform();
    // Copied after parenting, so the text sits relative to the canvas as the template's own local
    // values say.
    to->SetLocalPosition(from->localPosition());
    to->SetLocalScale(from->localScale());
    to->SetLocalRotation(from->localRotation());
    if (auto* label = cbt->GetComponentDerived<engine::Text>())
        label->text = text;
    else
        missing.Error("Stats: the damage text template has no text widget", this);
    engine::Object::Destroy(cbt, 0.4f);
    engine::Log::Info("displaydamage", this);
}

}  // namespace game

namespace engine {

// A missing key leaves its list untouched and an empty object is accepted. On failure, a list read
// earlier in the loop stays changed in `out`.
bool FieldCodec<game::Stats::Events>::Read(const nlohmann::json& j, game::Stats::Events& out, LoadContext& ctx,
                                           std::string& error) {
    if (!j.is_object()) {
        error = "expected an object with onDamageTaken and onNoMoreHealth";
        return false;
    }
    for (auto& [key, value] : j.items()) {
        if (key == "onDamageTaken") {
            if (!FieldCodec<EventList>::Read(value, out.onDamageTaken, ctx, error)) return false;
        } else if (key == "onNoMoreHealth") {
            if (!FieldCodec<EventList>::Read(value, out.onNoMoreHealth, ctx, error)) return false;
        } else {
            error = "unknown key \"" + key + "\" in health events";
            return false;
        }
    }
    return true;
}

// Writes both keys in every case, using the same names that Read accepts.
void FieldCodec<game::Stats::Events>::Write(nlohmann::json& j, const game::Stats::Events& in) {
    j = nlohmann::json::object();
    FieldCodec<EventList>::Write(j["onDamageTaken"], in.onDamageTaken);
    FieldCodec<EventList>::Write(j["onNoMoreHealth"], in.onNoMoreHealth);
}

}  // namespace engine

/*
 * Tracks which power-ups the player owns in static flags mirrored to the preference store, and
 * draws an unowned one by weight. The start offer is a small state machine advanced on successive
 * GUI passes: it draws a type, waits for a button, lets the congratulation time pass, then grants
 * and stamps the day. Day stamps in the store, compared with today's number, limit how often an
 * offer is made.
 */
#include "game/weapons/PowerUp.h"

#include <ctime>

#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/weapons/IPowerUpVideos.h"
#include "game/weapons/PowerUpManager.h"

namespace game {

namespace {
constexpr const char* kLastPowerUpDay = "LastPowerUpDay";
constexpr const char* kLastChanceDay = "LastChanceDay";
constexpr const char* kNoStartPowerUp = "NoStartPowerUp";
}  // namespace

int PowerUp::Today() {
    if (clock) return clock();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday counts from 0, so 1 January gives 1 and a stored 0 never equals a calendar day.
    return local.tm_yday + 1;
}

void PowerUp::ReadFlags() {
    bullet = engine::Prefs::GetInt("bulletBonus");
    bulletRIP = engine::Prefs::GetInt("bulletRIPBonus");
    armor = engine::Prefs::GetInt("armorBonus");
    speed = engine::Prefs::GetInt("speedBonus");
}

void PowerUp::Load() {
    ReadFlags();
    engine::Prefs::Save();
}

void PowerUp::Save() {
    engine::Prefs::SetInt("bulletBonus", bullet);
    engine::Prefs::SetInt("bulletRIPBonus", bulletRIP);
    engine::Prefs::SetInt("armorBonus", armor);
    engine::Prefs::SetInt("speedBonus", speed);
    engine::Prefs::Save();
}

void PowerUp::Reset() {
    bullet = bulletRIP = armor = speed = 0;
    Save();
}

bool PowerUp::Owned(Type type) {
    switch (type) {
        case Type::bullet: return bullet == 1;
        case Type::bulletRIP: return bulletRIP == 1;
        case Type::armor: return armor == 1;
        case Type::speed: return speed == 1;
        case Type::none: return false;
    }
    return false;
}

// Changes memory only; the caller has to call Save afterwards, as the next ReadFlags would
// otherwise overwrite the grant with the stored value.
void PowerUp::Grant(Type type) {
    switch (type) {
        case Type::bullet: bullet = 1; break;
        case Type::bulletRIP: bulletRIP = 1; break;
        case Type::armor: armor = 1; break;
        case Type::speed: speed = 1; break;
        case Type::none: break;
    }
}

PowerUp::Type PowerUp::ChoosePowerUp(bool noneIsOption) {
    // The sum serves as a count, which holds only while each flag is 0 or 1.
    if (bullet + bulletRIP + armor + speed == 4) return Type::none;
    int today = Today();
    if (engine::Prefs::GetInt(kLastPowerUpDay) == today && engine::Prefs::GetInt(kLastChanceDay) == today)
        return Type::none;
    const std::pair<Type, float> weights[] = {{Type::bullet, Probability::bullet},
                                              {Type::bulletRIP, Probability::bulletRIP},
                                              {Type::armor, Probability::armor},
                                              {Type::speed, Probability::speed}};
    // With bullet owned, total is 0.01 + 10 + 20 + 20 = 50.01. A draw of 12 passes over bulletRIP
    // (12 < 10 fails) and picks armor (12 < 30).
    float total = 0.01f;
    for (const auto& [type, weight] : weights)
        if (!Owned(type)) total += weight;
    // Scales the weight of none by the share still unowned, so its chance stays near 30 %: with
    // bullet owned it adds 30 × 50.01 / 70.001, about 21.4, to the 50.01.
    if (noneIsOption)
        total += Probability::none * total /
                 (Probability::bullet + Probability::bulletRIP + Probability::armor + Probability::speed + 0.001f);
    float r = engine::Random::Range(0.0f, total);
    float c = 0.0f;
    for (const auto& [type, weight] : weights) {
        if (Owned(type)) continue;
        c += weight;
        if (r < c) return type;
    }
    return Type::none;
}

bool PowerUp::OfferStartPowerUp() {
    powerUpManager = engine::FindObjectOfType<PowerUpManager>();
    // Read without flushing: this runs on every GUI pass.
    ReadFlags();
    int today = Today();
    if (bullet + bulletRIP + armor + speed > 3 || engine::Prefs::GetInt(kNoStartPowerUp) == 1 ||
        engine::Prefs::GetInt(kLastPowerUpDay) == today || !m_WaitedForPlay)
        return true;
    if (!powerUpChosen) {
        powerUpOffered = ChoosePowerUp(false);
        powerUpChosen = true;
    }
    // With nothing to offer the buttons are skipped, but the 10 s wait below still runs and Grant
    // then changes nothing.
    if (powerUpOffered == Type::none) buttonPressed = true;
    if (!buttonPressed) {
        float w = static_cast<float>(engine::Screen::width());
        float h = static_cast<float>(engine::Screen::height());
        float earnWidth = 0.72f * w - 0.45f * h;
        if (engine::GUI::Button(engine::Rect(0.14f * w + 0.45f * h, 0.55f * h, earnWidth, 0.25f * earnWidth),
                                "JUST TO COMPILE")) {
            if (IPowerUpVideos* videos = IPowerUpVideos::instance()) videos->PowerUpVideoWatched();
            buttonPressed = true;
            return false;
        }
        if (engine::GUI::Button(engine::Rect(0.4f * w + 0.225f * h, 0.775f * h, 0.2f * w, 0.1f * h), "No Thanks")) {
            engine::Prefs::SetInt(kLastPowerUpDay, today);
            engine::Prefs::Save();
            return true;
        }
        return false;
    }
    float sinceLoad = engine::Time::timeSinceLevelLoad();
    // Only the first pass after the press records the time: begun at 5 s, the grant comes on the
    // first pass later than 15 s.
    if (congratsStartTime == 0.0f) congratsStartTime = sinceLoad;
    if (sinceLoad <= congratsStartTime + 10.0f) return false;
    powerUpChosen = false;
    buttonPressed = false;
    // A later offer in the same run waits its own 10 s.
    congratsStartTime = 0.0f;
    Grant(powerUpOffered);
    // Set before Save, which flushes this stamp together with the flags.
    engine::Prefs::SetInt(kLastPowerUpDay, today);
    Save();
    return true;
}

}  // namespace game

#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/weapons/IBalanceSettings.h"

namespace game {

/// The downloaded balance settings: percentages per level 1 to 6 (10 means 10 % more) and the
/// seconds of invulnerability after a revive, kept for the whole run. The getters answer for the
/// open scene. The first copy wins; a later one removes its object.
class BalanceCentral : public engine::MonoBehaviour, public IBalanceSettings {
    VANTREL_TYPE(BalanceCentral, engine::MonoBehaviour)

    static inline engine::Ref<BalanceCentral> instance;
    /// The application's package identifier.
    static std::string bundleId();
    static constexpr const char* balanceSettingsFileName = "DynamicBalanceSettings";

    /// The maker's web host (a setting; the path and the query key are fixed).
    std::string balanceHost = "https://games.quorbis.com";
    std::string dynamicBalanceURL;
    /// Seconds.
    int others_invulnerabilityDuration = 3;
    /// Percentages, level by level.
    float level1_numberOfClips = 0, level1_ammoDrops = 0, level1_aiDamage = 0, level1_aiHealthPoints = 0,
          level1_healthPacks = 0, level1_playerSpeed = 0;
    float level2_numberOfClips = 0, level2_ammoDrops = 0, level2_aiDamage = 0, level2_aiHealthPoints = 0,
          level2_healthPacks = 0, level2_playerSpeed = 0;
    float level3_numberOfClips = 0, level3_ammoDrops = 0, level3_aiDamage = 0, level3_aiHealthPoints = 0,
          level3_healthPacks = 0, level3_playerSpeed = 0;
    float level4_numberOfClips = 0, level4_ammoDrops = 0, level4_aiDamage = 0, level4_aiHealthPoints = 0,
          level4_healthPacks = 0, level4_playerSpeed = 0;
    float level5_numberOfClips = 0, level5_ammoDrops = 0, level5_aiDamage = 0, level5_aiHealthPoints = 0,
          level5_healthPacks = 0, level5_playerSpeed = 0;
    float level6_numberOfClips = 0, level6_ammoDrops = 0, level6_aiDamage = 0, level6_aiHealthPoints = 0,
          level6_healthPacks = 0, level6_playerSpeed = 0;
    /// The chosen settings text.
    std::string jsonToRead;
    /// The cache file: the persistent data folder + "/DynamicBalanceSettings.json".
    std::string dataPath;

    const std::string& DynamicBalanceURL() const { return dynamicBalanceURL; }
    /// The query's time stamp: the local date and time without "/", ":", blanks and "PM".
    static std::string TimeStamp();

    /// Keeps the text and writes it to the cache file.
    void UseNewSettings(const std::string& jsonText);
    /// The cache file's text, or the built-in resource's when there is no usable cache.
    void UseCurrentSettings();
    /// Reads the chosen text into the fields; false when it is not a JSON object or a value is
    /// not a number (the members read before it keep their new values).
    bool ParseJson();
    /// True when the text is a JSON object, the only form worth keeping.
    static bool IsSettingsObject(const std::string& text);

    float GetNumberOfClips() const override { return ForScene(0); }
    float GetAmmoDrops() const override { return ForScene(1); }
    float GetAIDamage() const { return ForScene(2); }
    float GetAIHealthPoints() const { return ForScene(3); }
    float GetHealthPacks() const { return ForScene(4); }
    float GetPlayerSpeed() const { return ForScene(5); }
    int GetInvulnerabilityDuration() const { return others_invulnerabilityDuration; }

    static void Describe(engine::TypeBuilder<BalanceCentral>& t);

private:
    void Awake() override;
    void Start() override;
    /// Kind 0..5 in the declared order, for the open scene; 0 outside "Level1" to "Level6".
    float ForScene(int kind) const;
    float* Slot(int level, int kind);
    const float* Slot(int level, int kind) const;
    /// The field of an upper-cased member name, or nullptr.
    float* FieldOf(std::string_view upperName);
};

/// Downloads the balance settings once before its first frame, without holding the frame: a
/// valid reply becomes the settings (and the cache); otherwise the cache or the built-in copy
/// serves.
class LoadBalanceSettings : public engine::MonoBehaviour {
    VANTREL_TYPE(LoadBalanceSettings, engine::MonoBehaviour)

    /// Seconds the request may take.
    float timeout = 3.0f;
    /// True once the settings have been read.
    bool done = false;

    static void Describe(engine::TypeBuilder<LoadBalanceSettings>& t) {
        t.Field("timeout", &LoadBalanceSettings::timeout);
    }

private:
    void Start() override;
};

}  // namespace game

#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Posts a row of 26 playtest values to a web form (key U, or SetData). At most one post starts in
/// any 2 seconds of game time. Off unless the developer settings name the form and its question
/// identifiers; the post goes only to that address.
class SendToGoogle : public engine::MonoBehaviour {
    VANTREL_TYPE(SendToGoogle, engine::MonoBehaviour)

    /// The first one created.
    static inline engine::Ref<SendToGoogle> Instance;

    static constexpr int kValues = 26;
    static constexpr const char* NoData = "no data";

    std::string Name = NoData, Version = NoData, BVC = NoData, Level = NoData, TimeToFinishLevel = NoData,
                AmmoWatches = NoData, DeathWatches = NoData, WeaponsPicked = NoData, AmmosPicked = NoData,
                HealthsPicked = NoData, ShotsFired = NoData, Accuracy = NoData, AverageDieTime = NoData,
                LowDieTime = NoData, DeathTimeArray = NoData, DeathPlacesArray = NoData, AverageAmmoTime = NoData,
                LowAmmoTime = NoData, AmmoPlaceLow = NoData, AmmoPlacesArray = NoData,
                DistanceBtwDeathsArray = NoData, DistanceBtwAmmoArray = NoData, MapURL = NoData,
                realAccuracy_s = NoData, ammoPickupPlaces_s = NoData, weaponPickupPlaces_s = NoData;

    /// A send is allowed.
    bool onlyOnce = true;
    /// Seconds of game time since the last send.
    float timer = 0.0f;
    /// The form's response address; defaults to the configured one.
    std::string BASE_URL;

    enum class PostOutcome { None, Pending, Sent, Failed };

    SendToGoogle();

    /// Posts the current 26 values when a send is allowed.
    void Send();
    /// Name, Version and BVC from the build, the other 23 values from the arguments, then Send.
    void SetData(std::string level_G, std::string timeLog_G, std::string AmmoWatchesLog_G,
                 std::string DeathWatchesLog_G, std::string WeaponsPickedLog_G, std::string AmmosPickedLog_G,
                 std::string HealthsPickedLog_G, std::string ShotsFiredLog_G, std::string AccuracyLog_G,
                 std::string AverageDieTimeLog_G, std::string LowDieTimeLog_G, std::string deathTimeArray_G,
                 std::string deathPlacesString_G, std::string AverageAmmoTimeLog_G, std::string LowAmmoTimeLog_G,
                 std::string AmmoPlaceLowLog_G, std::string ammoPlacesString_G, std::string DistanceBtwDeaths_G,
                 std::string DistanceBtwAmmo_G, std::string MapFullURL_G, std::string realAccuracy_G,
                 std::string ammoPickupPlaces_G, std::string weaponPickupPlaces_G);

    /// The row in posting order.
    std::array<std::string, kValues> Row() const;
    /// How the last post ended: Sent only when the form's reply said so.
    PostOutcome lastPost() const { return outcome; }

    static void Describe(engine::TypeBuilder<SendToGoogle>& t);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine Post(std::array<std::string, kValues> row);

    PostOutcome outcome = PostOutcome::None;
};

}  // namespace game

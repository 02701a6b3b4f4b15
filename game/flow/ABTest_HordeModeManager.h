#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/player/LogOnce.h"
#include "game/weapons/IHordeMode.h"
#include "platform/indicator/OffScreenIndicator.h"

namespace game {

class BaseEnemy;
class EnemyManager;
class UIGamePlay;

/// The survival mode of the "Sniper" scenes: ten waves, each a countdown, then enemies from the
/// wave's own list at random spawn points until the wave's total is reached, while items drop;
/// when no enemy is left an "End of wave" banner and a pause. After the tenth wave the completion
/// event goes out and, three real seconds later, the scoring and result screen (as level 13).
class ABTest_HordeModeManager : public engine::MonoBehaviour, public IHordeMode {
    VANTREL_TYPE(ABTest_HordeModeManager, engine::MonoBehaviour)

    static constexpr int kWaves = 10;

    /// Found when the mode starts ("horde_wave_panel", "radar_panel", "enemy_counter_text").
    engine::Ref<engine::GameObject> hordePanel;
    /// The enemy container object (holds the EnemyManager); spawned enemies become its children.
    engine::Ref<engine::GameObject> enemyManagerObject;
    engine::Ref<engine::GameObject> radarPanel;
    engine::Ref<engine::Text> enemyCounterTxt;
    /// Found by name when first needed if the scene leaves them unset.
    engine::Ref<engine::Text> waveNumberTxt, endWaveTxt, waveTimerTxt;
    /// HUD buttons, copied from the HUD holder.
    engine::Ref<engine::GameObject> runButton, staminaButton, jumputton, zoomButton1, zoomButton2, weaponswap1,
        weaponswap2;
    engine::Ref<UIGamePlay> UIMan;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    /// Seconds between spawns, per wave.
    std::vector<float> wavesSpawnRate;
    /// Enemies spawned per wave.
    std::vector<int> wavesNumberOfTotalEnemies;
    /// Seconds of pause after the "End of wave" banner.
    float timeToWaitBetweenWaves = 3.0f;
    std::vector<engine::Ref<engine::Transform>> objectsSpawnPoints;
    /// Seconds between item drop rolls.
    float objectSpawnRate = 10.0f;
    engine::Ref<engine::GameObject> healthPack;
    std::vector<engine::Ref<engine::GameObject>> weaponsList;
    std::vector<engine::Ref<engine::GameObject>> wave1Enemies, wave2Enemies, wave3Enemies, wave4Enemies, wave5Enemies,
        wave6Enemies, wave7Enemies, wave8Enemies, wave9Enemies, wave10Enemies;

    /// 0-based wave index (0 to 9).
    int currentWave = 0;
    /// Enemies spawned in the current wave.
    int enemyCounter = 0;
    engine::Ref<EnemyManager> enemyManager;
    /// The last spawned enemy (none for a kind without a navigation-mesh enemy component).
    engine::Ref<BaseEnemy> baseEnemy;
    engine::Ref<engine::Animator> hordePanelAnim;
    bool isLevelTimeRunning = false;
    /// Seconds of game time since the start, until the tenth wave ends.
    float levelTimer = 0.0f;
    /// Armed when the listed count becomes exactly one; once the weapon has fired it, it stays
    /// off until the count changes, so one last enemy gives one special shot, not one per shot.
    bool isSpecialShot = false;
    engine::Ref<platform::OffScreenIndicator> OffScreenScript;

    bool IsSpecialShot() const override { return isSpecialShot; }
    void SetSpecialShot(bool value) override { isSpecialShot = value; }

    /// The first scene object named exactly `name`, hidden ones included (never a template).
    engine::GameObject* FindObject(const std::string& name);
    void StartResultScreen();
    void SpawnEnemy();
    /// A uniformly random template of the current wave's list; nullptr when the list is empty.
    engine::GameObject* GetCorrectEnemy();
    void InitialWait();

    engine::Routine Counter();
    engine::Routine SpawnController();
    engine::Routine EnemyCounter();
    engine::Routine SpawnObjects();
    engine::Routine WaitForNewWave();
    engine::Routine OpenResultScreen();

    /// Enemies of every kind alive in the container, as counted at the last spawn or check.
    int ListedEnemies() const { return listedEnemies; }
    /// The current wave has spawned all it will and its end watch runs.
    bool WaveSpawned() const { return spawnFinished; }
    bool WatchRunning() const { return watchStarted; }

    static void Describe(engine::TypeBuilder<ABTest_HordeModeManager>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<engine::GameObject>>& WaveList(int wave) const;
    float SpawnRate();
    int WaveTotal();
    /// Counts the live enemies of every kind under the container and shows the number.
    void RefreshEnemies();
    void HandPatrolRoutes(engine::GameObject* copy);
    /// Ends the current wave's spawning: drops restart and the end watch runs.
    void FinishSpawning();
    void StartWatch();
    void DropItem();
    void SetHudButtons(bool missionLayout);
    void SendLevelEvent(const std::string& outcome, const std::string& timeKey);
    engine::Text* TextNamed(engine::Ref<engine::Text>& field, const char* name);
    void Write(engine::Ref<engine::Text>& field, const char* name, const std::string& text);
    void Trigger(const char* name);
    platform::OffScreenIndicator* Indicator();

    int listedEnemies = 0;
    /// The listed count the special shot was last armed or cleared for.
    int specialShotCount = -1;
    bool spawnFinished = false;
    bool watchStarted = false;
    LogOnce missing;
};

}  // namespace game

// The wave mode's set-up, HUD layout, name finds, completion events and the result start. The
// waves themselves are in ABTest_HordeModeManagerWaves.cpp.
#include "game/flow/ABTest_HordeModeManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/base/BaseEnemy.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/IDeathCounts.h"
#include "game/flow/IWaveAnalytics.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIInformationManager.h"
#include "game/player/InterfaceRef.h"
#include "game/screens/ResultScreenController.h"

namespace game {

namespace {
// A function-local static is built on first use, so the slot exists however early a recorder is
// offered. Both IWaveAnalytics functions below go through this one slot.
InterfaceSlot<IWaveAnalytics>& AnalyticsSlot() {
    static InterfaceSlot<IWaveAnalytics> slot;
    return slot;
}

// Empty references and destroyed objects are skipped, so callers can pass HUD parts that the scene
// does not have.
void Show(engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* g = object.Alive()) g->SetActive(value);
}
}  // namespace

IWaveAnalytics* IWaveAnalytics::instance() { return AnalyticsSlot().get(); }
void IWaveAnalytics::Offer(IWaveAnalytics* recorder) { AnalyticsSlot().Offer(recorder); }

// Start passes "InitialWait" to Invoke and InitialWait passes "Counter" to StartRoutine as plain
// strings, so renaming either method means changing those strings along with the entry here.
void ABTest_HordeModeManager::Describe(engine::TypeBuilder<ABTest_HordeModeManager>& t) {
    t.Field("hordePanel", &ABTest_HordeModeManager::hordePanel)
        .Field("enemyManagerObject", &ABTest_HordeModeManager::enemyManagerObject)
        .Field("radarPanel", &ABTest_HordeModeManager::radarPanel)
        .Field("enemyCounterTxt", &ABTest_HordeModeManager::enemyCounterTxt)
        .Field("waveNumberTxt", &ABTest_HordeModeManager::waveNumberTxt)
        .Field("endWaveTxt", &ABTest_HordeModeManager::endWaveTxt)
        .Field("waveTimerTxt", &ABTest_HordeModeManager::waveTimerTxt)
        .Field("spawnPoints", &ABTest_HordeModeManager::spawnPoints)
        .Field("wavesSpawnRate", &ABTest_HordeModeManager::wavesSpawnRate)
        .Field("wavesNumberOfTotalEnemies", &ABTest_HordeModeManager::wavesNumberOfTotalEnemies)
        .Field("timeToWaitBetweenWaves", &ABTest_HordeModeManager::timeToWaitBetweenWaves)
        .Field("objectsSpawnPoints", &ABTest_HordeModeManager::objectsSpawnPoints)
        .Field("objectSpawnRate", &ABTest_HordeModeManager::objectSpawnRate)
        .Field("healthPack", &ABTest_HordeModeManager::healthPack)
        .Field("weaponsList", &ABTest_HordeModeManager::weaponsList)
        .Field("wave1Enemies", &ABTest_HordeModeManager::wave1Enemies)
        .Field("wave2Enemies", &ABTest_HordeModeManager::wave2Enemies)
        .Field("wave3Enemies", &ABTest_HordeModeManager::wave3Enemies)
        .Field("wave4Enemies", &ABTest_HordeModeManager::wave4Enemies)
        .Field("wave5Enemies", &ABTest_HordeModeManager::wave5Enemies)
        .Field("wave6Enemies", &ABTest_HordeModeManager::wave6Enemies)
        .Field("wave7Enemies", &ABTest_HordeModeManager::wave7Enemies)
        .Field("wave8Enemies", &ABTest_HordeModeManager::wave8Enemies)
        .Field("wave9Enemies", &ABTest_HordeModeManager::wave9Enemies)
        .Field("wave10Enemies", &ABTest_HordeModeManager::wave10Enemies)
        .Field("OffScreenScript", &ABTest_HordeModeManager::OffScreenScript)
        .Method("StartResultScreen", &ABTest_HordeModeManager::StartResultScreen)
        .Method("SpawnEnemy", &ABTest_HordeModeManager::SpawnEnemy)
        .Method("InitialWait", &ABTest_HordeModeManager::InitialWait)
        .Method("Counter", &ABTest_HordeModeManager::Counter)
        .Method("SpawnController", &ABTest_HordeModeManager::SpawnController)
        .Method("EnemyCounter", &ABTest_HordeModeManager::EnemyCounter)
        .Method("SpawnObjects", &ABTest_HordeModeManager::SpawnObjects)
        .Method("WaitForNewWave", &ABTest_HordeModeManager::WaitForNewWave)
        .Method("OpenResultScreen", &ABTest_HordeModeManager::OpenResultScreen);
}

// Offered in Awake, ahead of this object's own Start, so the mode can be reached through
// IHordeMode while the HUD is still being set up.
void ABTest_HordeModeManager::Awake() { IHordeMode::Offer(this); }

// Prepares the wave mode in a fixed order: enemy manager, panels, HUD buttons, counter text, then
// the delayed start of the waves. A missing part is logged and the rest of the set-up still runs.
void ABTest_HordeModeManager::Start() {
    currentWave = 0;
    enemyCounter = 0;
    engine::GameObject* container = enemyManagerObject.Alive();
    enemyManager = container ? container->GetComponent<EnemyManager>() : nullptr;
    if (!enemyManager.Alive())
        engine::Log::Error("ABTest_HordeModeManager: enemyManagerObject holds no EnemyManager; no wave can spawn", this);
    // The call is made for its side effect of filling OffScreenScript. The test is case-sensitive
    // and matches anywhere in the scene name: "City_Sniper" skips the lookup, "city_sniper" does
    // not.
    if (SceneManagement::Name().find("Sniper") == std::string::npos) Indicator();
    isLevelTimeRunning = true;

    // The search result replaces whatever the described field held, and leaves it empty when no
    // object has this name.
    hordePanel = FindObject("horde_wave_panel");
    if (engine::GameObject* panel = hordePanel.Alive()) {
        hordePanelAnim = panel->GetComponent<engine::Animator>();
        panel->SetActive(true);
    }
    radarPanel = engine::GameObject::Find("radar_panel");

    UIMan = Locator::Get<UIGamePlay>();
    if (UIGamePlay* hud = UIMan.Alive()) {
        // The buttons are copied before SetHudButtons runs below, since that works on these copies
        // and not on the HUD holder.
        runButton = hud->runButton;
        staminaButton = hud->staminaButton;
        jumputton = hud->jumputton;
        zoomButton1 = hud->zoomButton1;
        zoomButton2 = hud->zoomButton2;
        weaponswap1 = hud->weaponswap1;
        weaponswap2 = hud->weaponswap2;
    } else {
        engine::Log::Error("ABTest_HordeModeManager: no HUD holder in the locator; the HUD buttons stay as they are",
                           this);
    }
    SetHudButtons(false);

    // Unlike the panel, a counter text already set in the field is kept when the search finds no
    // object.
    if (engine::GameObject* counter = FindObject("enemy_counter_text")) enemyCounterTxt = counter->GetComponent<engine::Text>();
    Show(radarPanel, false);
    // The name is null because the search for this text was made just above; Write then uses the
    // field alone.
    Write(enemyCounterTxt, nullptr, "0");
    // The first wave's countdown is held back 2 seconds, after which InitialWait starts the
    // Counter routine.
    Invoke("InitialWait", 2.0f);
}

void ABTest_HordeModeManager::Update() {
    // The clock adds up game time only while the flag is set; the total goes out with the level
    // event.
    if (isLevelTimeRunning) levelTimer += engine::Time::deltaTime();
    // The flag is worked out again only when the number of listed enemies changes: going from 2 to
    // 1 sets isSpecialShot, going from 1 to 0 clears it.
    if (listedEnemies != specialShotCount) {
        specialShotCount = listedEnemies;
        isSpecialShot = listedEnemies == 1;
    }
}

void ABTest_HordeModeManager::InitialWait() {
    engine::Log::Info("Initial wait", this);
    StartRoutine("Counter", Counter());
}

// Compares every scene object's name exactly and returns the first match, so with duplicate names
// the list order decides. Each call gathers the whole list and writes to the log, which is why
// callers keep the result in a field instead of searching every frame.
engine::GameObject* ABTest_HordeModeManager::FindObject(const std::string& name) {
    // Scene objects only: templates kept in memory must never stand in for the scene's panels.
    std::vector<engine::GameObject*> objects = engine::FindObjectsOfType<engine::GameObject>(true);
    engine::Log::Info(engine::Fmt::Format("Number of objects: {0}", static_cast<int>(objects.size())), this);
    for (engine::GameObject* g : objects) {
        if (g->name == name) {
            engine::Log::Info(engine::Fmt::Format("{0} found", name), this);
            return g;
        }
    }
    engine::Log::Info(engine::Fmt::Format("{0} not found", name), this);
    return nullptr;
}

// Switches between two HUD layouts: true shows the movement, weapon swap and first zoom buttons
// and hides the second zoom button, false does the reverse. Start uses false and OnDisable true.
void ABTest_HordeModeManager::SetHudButtons(bool missionLayout) {
    // The list holds pointers so the member references are not copied; all of them must share one
    // type for the deduction to work.
    for (auto* button : {&runButton, &staminaButton, &jumputton, &weaponswap1, &weaponswap2, &zoomButton1})
        Show(*button, missionLayout);
    Show(zoomButton2, !missionLayout);
}

// Hands the HUD back to the mission layout by reversing what Start did to the panel, the radar and
// the buttons. Parts already destroyed are skipped by Show.
void ABTest_HordeModeManager::OnDisable() {
    Show(hordePanel, false);
    Show(radarPanel, true);
    SetHudButtons(true);
}

void ABTest_HordeModeManager::OnDestroy() {
    // A clock still running at this point means the level is being left unfinished; once it has
    // been stopped, no event is sent from here.
    if (isLevelTimeRunning) SendLevelEvent("Not Completed", "TimeOnLevel");
}

// Builds the event name from three pieces: a level text of "3" with the outcome "Not Completed"
// gives "Level3Not Completed". The caller's timeKey names the parameter that carries levelTimer,
// so it must differ from the three fixed names.
void ABTest_HordeModeManager::SendLevelEvent(const std::string& outcome, const std::string& timeKey) {
    std::string label;
    UIInformationManager* info = UIInformationManager::Instance();
    if (engine::Text* text = info ? info->m_LevelText.Alive() : nullptr)
        label = text->text;
    else
        missing.Error("ABTest_HordeModeManager: no level text; the level event goes out without the level's name", this);
    // Without a counter object the three counts are reported as 0 and the event still goes out.
    IDeathCounts* counts = IDeathCounts::instance();
    engine::AnalyticsParameters parameters{
        {"NumberOfDeaths", engine::Value(counts ? counts->NumberOfDeaths() : 0)},
        {"NumberOfDeathWatches", engine::Value(counts ? counts->NumberOfDeathWatches() : 0)},
        {"NumberOfAmmoWatches", engine::Value(counts ? counts->NumberOfAmmoWatches() : 0)},
        {timeKey, engine::Value(levelTimer)},
    };
    engine::Analytics::CustomEvent("Level" + label + outcome, parameters);
}

void ABTest_HordeModeManager::StartResultScreen() {
    PointSystemManager* score = Locator::Get<PointSystemManager>();
    if (!score) {
        engine::Log::Error("ABTest_HordeModeManager: no score keeper; the result screen does not open", this);
        return;
    }
    // Set before the completion check, so the end of the level is noted even when the level was
    // not completed.
    score->levelEndTriggered = true;
    if (!score->levelcomplete) return;
    score->SetTimeBonusPoints();
    // Clearing the flag makes a second call stop at the check above, so the time bonus is not set
    // again. Without a result screen in the locator it stays set, and a later call gets past that
    // check.
    if (Locator::Get<ResultScreenController>()) score->levelcomplete = false;
}

// Returns the field's text, searching by name only when the field is empty and a name is given. A
// hit is stored in the field, so later writes skip the search; an object without a Text leaves it
// empty.
engine::Text* ABTest_HordeModeManager::TextNamed(engine::Ref<engine::Text>& field, const char* name) {
    if (!field.Alive() && name)
        if (engine::GameObject* g = FindObject(name)) field = g->GetComponent<engine::Text>();
    return field.Alive();
}

void ABTest_HordeModeManager::Write(engine::Ref<engine::Text>& field, const char* name, const std::string& text) {
    if (engine::Text* label = TextNamed(field, name))
        label->text = text;
    else
        missing.Error(std::string("ABTest_HordeModeManager: no text \"") + (name ? name : "enemy_counter_text") +
                          "\"; the wave HUD does not show it",
                      this);
}

void ABTest_HordeModeManager::Trigger(const char* name) {
    if (engine::Animator* anim = hordePanelAnim.Alive())
        anim->SetTrigger(name);
    else
        missing.Error("ABTest_HordeModeManager: the wave panel has no animator; its banner does not move", this);
}

// Searches the scene only while the reference is empty or dead, then reuses it. The result is null
// when the scene has no indicator, so callers must check it.
platform::OffScreenIndicator* ABTest_HordeModeManager::Indicator() {
    if (!OffScreenScript.Alive()) OffScreenScript = engine::FindObjectOfType<platform::OffScreenIndicator>();
    return OffScreenScript.Alive();
}

}  // namespace game

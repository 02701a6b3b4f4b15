/*
 * Runs the leaderboard popup: which level page and period are selected, the row texts, and the
 * buttons that lead to login, weapon upgrades and rewarded cubes. Start gathers the text
 * components of the rows once, and the later blanking works through those lists. Button presses
 * arrive in OnClick and are told apart by object name; level buttons and pageChange both end in
 * SelectPage, which keeps the flags, the leaderboard id, currentLevel and the toggles in
 * agreement. Progress messages go to an on-screen log through Append.
 */
#include "game/online/AllLeaderboardsManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "game/core/BackButton.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIManager.h"
#include "game/online/HomeScreen.h"
#include "game/online/LeaderboardManagerGame.h"
#include "game/weapons/BlockCurrency.h"
#include "platform/gameservices/GameServices.h"

namespace game {

namespace {
engine::Text* TextAt(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}
// Passes null through, so lookups can be nested. Only the upper bound is tested, so `i` must not
// be negative.
engine::Transform* ChildAt(engine::Transform* t, int i) {
    return t && i < t->childCount() ? t->GetChild(i) : nullptr;
}
}  // namespace

void AllLeaderboardsManager::Start() {
    selectedLevels.assign(6, false);
    selectedLevels[0] = true;
    // An id that is already set is kept; otherwise page 1 is taken, in line with the first flag
    // and the default of currentLevel.
    if (leaderboardID.empty()) leaderboardID = LeaderboardIds::ForLevel(1);
    _ALM = engine::Ref<AllLeaderboardsManager>(this);
    if (engine::Transform* list = grid.Alive()) {
        leaderboardRanks.clear();
        leaderboardNames.clear();
        leaderboardScores.clear();
        for (int i = 0; i < list->childCount(); ++i) {
            engine::Transform* row = list->GetChild(i);
            // A missing child or text still adds an empty entry, which keeps the three lists in
            // step: index i means row i in each of them.
            leaderboardRanks.emplace_back(TextAt(ChildAt(ChildAt(row, 0), 0)));
            leaderboardNames.emplace_back(TextAt(ChildAt(row, 1)));
            leaderboardScores.emplace_back(TextAt(ChildAt(row, 2)));
        }
    }
    // Has to follow the gathering above, since it blanks the texts through those lists.
    InicializeLeaderboardFields();
    UpdateCubes();
}

// Paired with OnDisable: the popup entry and both button listeners are held only while the popup
// is enabled, so opening it again does not leave a press handled twice.
void AllLeaderboardsManager::OnEnable() {
    BackButton::AddPopup(this);
    if (engine::Button* b = weaponUpgradesButton.Alive())
        upgradeListener = b->onClick.AddListener([this] { LoadWeaponUpgrade(); }, this);
    if (engine::Button* b = plusCubesButtons.Alive())
        cubesListener = b->onClick.AddListener([this] { ShowAd(); }, this);
}

void AllLeaderboardsManager::OnDisable() {
    if (engine::Button* b = weaponUpgradesButton.Alive()) b->onClick.RemoveListener(upgradeListener);
    if (engine::Button* b = plusCubesButtons.Alive()) b->onClick.RemoveListener(cubesListener);
    upgradeListener = cubesListener = 0;
    BackButton::RemovePopup(this);
}

void AllLeaderboardsManager::OpenAllLeaderboard() { gameObject()->SetActive(true); }

void AllLeaderboardsManager::CloseAllLeaderboard() { gameObject()->SetActive(false); }

void AllLeaderboardsManager::Append(const std::string& text) {
    if (engine::Text* log = messageLog.Alive()) log->text += text;
}

// `page` must be 1 to 6, as it indexes the six flags unchecked. Page 3 sets flag 2, switches on
// toggle 2 alone and takes the id for level 3; the rows are blanked and hidden so that nothing of
// the previous page remains.
void AllLeaderboardsManager::SelectPage(int page) {
    selectedLevels.assign(6, false);
    selectedLevels[static_cast<std::size_t>(page - 1)] = true;
    InicializeLeaderboardFields();
    leaderboardID = LeaderboardIds::ForLevel(page);
    currentLevel = page;
    for (std::size_t i = 0; i < buttonSelected.size(); ++i)
        if (engine::Toggle* t = buttonSelected[i].Alive()) t->SetIsOn(static_cast<int>(i) == page - 1);
}

// The object names in the scene are part of this contract: a button renamed there no longer
// matches, and a press then only rewrites the level label.
void AllLeaderboardsManager::OnClick(engine::GameObject* button) {
    if (!button) return;
    const std::string& name = button->name;
    static const char* const kModes[] = {"LdrBrdTodayBtn", "LdrBrdWeekBtn", "LdrBrdAllTimeBtn"};
    static const char* const kModeNames[] = {"Today", "Week", "AllTime"};
    for (int m = 0; m < 3; ++m)
        if (name == kModes[m]) {
            // One index ties the button name, the mode and the highlight together: "LdrBrdWeekBtn"
            // is 1, so the mode becomes "Week" and only the second highlight is on.
            currentMode = kModeNames[m];
            for (std::size_t i = 0; i < buttonModeSelected.size(); ++i)
                if (engine::GameObject* o = buttonModeSelected[i].Alive())
                    o->SetActive(static_cast<int>(i) == m);
        }
    // A page that is already selected is skipped, so pressing its button again neither blanks the
    // rows nor adds a log line.
    for (int page = 1; page <= 6; ++page)
        if (name == "Lvl" + std::to_string(page) + "Btn" &&
            !selectedLevels[static_cast<std::size_t>(page - 1)]) {
            SelectPage(page);
            Append("Getting leaderboard Level" + std::to_string(page) + "...\n");
        }
    if (name == "ButtonLogIn") LogIn();
    if (name == "ButtonLogOut") OnLogOut();
    if (engine::Text* t = info.Alive()) t->text = "Level " + std::to_string(currentLevel);
}

void AllLeaderboardsManager::pageChange() {
    // Page 5 leads to 6, and 6 back to 1, which keeps the argument within the range SelectPage
    // needs.
    SelectPage(currentLevel >= 6 ? 1 : currentLevel + 1);
    if (engine::Text* t = info.Alive()) t->text = "Level " + std::to_string(currentLevel);
}

void AllLeaderboardsManager::LogIn() {
    Append("Checking if user is logged...\n");
    if (platform::GameServices::IsAuthenticated()) {
        Append("Already Logged In\n");
        return;
    }
    Append("Logging in..\n");
    // The answer can arrive after this popup is gone, so the callback holds a Ref and checks it
    // instead of capturing `this`.
    engine::Ref<AllLeaderboardsManager> self(this);
    platform::GameServices::Authenticate([self](bool ok) {
        if (AllLeaderboardsManager* m = self.Alive()) m->Append(ok ? "Login Sucess\n" : "Login failed\n");
    });
}

void AllLeaderboardsManager::LoadWeaponUpgrade() {
    SceneManagement::Load("WeaponUpgrade");
    // The interface root persists across scene changes, so it would stay active in the upgrade
    // scene if it were not switched off here.
    if (UIManager* ui = UIManager::instance.Alive()) ui->gameObject()->SetActive(false);
}

void AllLeaderboardsManager::ShowAd() {
    // The cubes are the ad's reward: paid on its reward event, never for the press alone.
    auto* ads = HomeScreen::instance.get();
    if (!ads || !ads->IsRewardedAdReady()) {
        engine::Log::Info("No rewarded ad ready: no cubes", this);
        return;
    }
    // The amount is read when the reward arrives, not at the press. The label does not follow the
    // balance by itself, hence the UpdateCubes call after the cubes are added.
    ads->ShowRewardedAd([self = engine::Ref<AllLeaderboardsManager>(this)] {
        BlockCurrency::Add(self ? self->rewaredCubes : 0);
        if (self) self->UpdateCubes();
    });
}

void AllLeaderboardsManager::AnalyticsForLeaderboard() {
    engine::Log::Info("Analytics");
    engine::Analytics::CustomEvent("SixLevelsLeaderboard");
}

void AllLeaderboardsManager::UpdateCubes() {
    if (engine::Text* t = cubesLabel.Alive()) t->text = "x " + std::to_string(BlockCurrency::Balance());
}

void AllLeaderboardsManager::InicializeLeaderboardFields() {
    auto clear = [](std::vector<engine::Ref<engine::Text>>& texts) {
        for (auto& t : texts)
            if (engine::Text* text = t.Alive()) text->text.clear();
    };
    clear(leaderboardRanks);
    clear(leaderboardNames);
    clear(leaderboardScores);
    // Rows are switched off, not destroyed, so the text references gathered in Start stay usable.
    // Hiding covers at most the first 100 rows, while the clearing above covers all gathered
    // texts.
    if (engine::Transform* list = grid.Alive())
        for (int i = 0; i < list->childCount() && i < 100; ++i)
            list->GetChild(i)->gameObject()->SetActive(false);
}

void AllLeaderboardsManager::Describe(engine::TypeBuilder<AllLeaderboardsManager>& t) {
    t.Field("rewaredCubes", &AllLeaderboardsManager::rewaredCubes)
        .Field("grid", &AllLeaderboardsManager::grid)
        .Field("buttonSelected", &AllLeaderboardsManager::buttonSelected)
        .Field("buttonModeSelected", &AllLeaderboardsManager::buttonModeSelected)
        .Field("info", &AllLeaderboardsManager::info)
        .Field("messageLog", &AllLeaderboardsManager::messageLog)
        .Field("cubesLabel", &AllLeaderboardsManager::cubesLabel)
        .Field("weaponUpgradesButton", &AllLeaderboardsManager::weaponUpgradesButton)
        .Field("plusCubesButtons", &AllLeaderboardsManager::plusCubesButtons)
        .Method("OpenAllLeaderboard", &AllLeaderboardsManager::OpenAllLeaderboard)
        .Method("CloseAllLeaderboard", &AllLeaderboardsManager::CloseAllLeaderboard)
        .Method("RemovePopup", &AllLeaderboardsManager::RemovePopup)
        .Method("OnClick", &AllLeaderboardsManager::OnClick)
        .Method("pageChange", &AllLeaderboardsManager::pageChange)
        .Method("LogIn", &AllLeaderboardsManager::LogIn)
        .Method("OnLogOut", &AllLeaderboardsManager::OnLogOut)
        .Method("LoadWeaponUpgrade", &AllLeaderboardsManager::LoadWeaponUpgrade)
        .Method("ShowAd", &AllLeaderboardsManager::ShowAd)
        .Method("AnalyticsForLeaderboard", &AllLeaderboardsManager::AnalyticsForLeaderboard)
        .Method("UpdateCubes", &AllLeaderboardsManager::UpdateCubes)
        .Method("InicializeLeaderboardFields", &AllLeaderboardsManager::InicializeLeaderboardFields);
}

}  // namespace game

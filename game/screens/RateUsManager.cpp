/*
 * Shows the star choice, stores the rating and sends the player on to the store page or a feedback
 * mail. OnEnable either shows the saved stars or, when the player has already rated or declined,
 * goes straight to Close. SetStars saves the rating, swaps the panels and starts a timed routine;
 * that routine and the confirm button both run ActOnChoice and then Close. The prefs keys "Star0"
 * to "Star4" and "DontAsk" carry the state between openings.
 */
#include "game/screens/RateUsManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/system/Application.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/ReadLoadBVC.h"
#include "game/core/SceneManagement.h"
#include "game/core/StudioSettings.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UrlEscape.h"
#include "game/screens/UIMenu.h"

namespace game {

namespace {
constexpr int kStars = 5;
constexpr float kAutomationSeconds = 7.0f;

// The event is emptied before its listeners run, so a listener that adds itself again during the
// call is kept for the next time instead of being wiped.
void FireOnce(engine::Delegate<>& event) {
    engine::Delegate<> now = std::move(event);
    event = engine::Delegate<>();
    now.Invoke();
}
}  // namespace

void RateUsManager::Awake() {
    gameplayUI = Locator::Get<UIGamePlay>();
    PSM = engine::FindObjectOfType<PointSystemManager>();
}

void RateUsManager::OnEnable() {
    BackButton::AddPopup(this);
    if (!launchController) launchController = Locator::Get<LaunchController>();
    // A message panel left open by an earlier rating is swapped back to the star choice.
    if (engine::GameObject* b = panleB.Alive(); b && b->activeSelf()) {
        b->SetActive(false);
        if (engine::GameObject* a = panelA.Alive()) a->SetActive(true);
    }
    FireOnce(onEnable);
    ActiveGamePlayUIElements(false);
    dontAsk = engine::Prefs::GetInt("DontAsk") == 1;
    // fromSettings overrides the stored flag; otherwise the popup closes at once, which also loads
    // the level select.
    if (!dontAsk || fromSettings)
        LoadStars();
    else
        Close();
}

void RateUsManager::OnDisable() {
    BackButton::RemovePopup(this);
    FireOnce(onDisable);
}

void RateUsManager::LoadStars() {
    // Stops at the shorter of five and the list's length, so a scene with fewer stars is fine. A
    // key never saved reads as unlit.
    for (int i = 0; i < kStars && i < static_cast<int>(m_Stars.size()); ++i) {
        engine::GameObject* star = m_Stars[static_cast<size_t>(i)].Alive();
        auto* image = star ? star->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->sprite = engine::Prefs::GetInt("Star" + std::to_string(i)) == 1 ? m_GoldStar : m_GreyStar;
    }
}

void RateUsManager::ActiveGamePlayUIElements(bool value) {
    UIGamePlay* hud = gameplayUI.Alive();
    if (!hud) return;
    if (engine::Image* cross = hud->crosshairs()) cross->gameObject()->SetActive(value);
    if (engine::Image* tap = hud->tapIcon()) tap->gameObject()->SetActive(value);
    if (Joystick* stick = hud->joystick()) stick->gameObject()->SetActive(value);
    hud->ActiveAllPopups(value);
}

void RateUsManager::SetStars(int starIndex) {
    // All five keys are written, so a lower rating clears earlier stars: index 2 sets Star0 to
    // Star2 to 1, and Star3 and Star4 to 0.
    for (int i = 0; i < kStars; ++i) engine::Prefs::SetInt("Star" + std::to_string(i), i <= starIndex ? 1 : 0);
    engine::Prefs::SetInt("DontAsk", 1);
    LoadStars();
    // ActOnChoice reads this later, once the wait ends or the player confirms.
    m_IndexHolder = starIndex;
    auto face = [this](size_t i) {
        engine::Image* image = m_Face.Alive();
        if (image && i < m_Faces.size()) image->sprite = m_Faces[i];
    };
    auto text = [this](size_t i, bool withLast) {
        engine::Text* label = message.Alive();
        if (!label || i >= messageText.size()) {
            engine::Log::Error("RateUsManager: messageText needs four texts", this);
            return;
        }
        label->text = withLast ? messageText[i] + "\n\n" + messageText.back() : messageText[i];
    };
    // Picks the face and text for the zero-based index. Index 3, four stars, shows messageText[2],
    // a blank line and the last text, with m_Faces[1].
    switch (starIndex) {
        case 0: face(2); text(0, false); break;
        case 1:
        case 2: face(0); text(1, false); break;
        case 3: text(2, true); face(1); break;
        case 4: text(3, true); face(1); break;
        default: break;
    }
    if (engine::GameObject* a = panelA.Alive()) a->SetActive(false);
    if (engine::GameObject* b = panleB.Alive()) b->SetActive(true);
    StartRoutine("StartEmailAutomation", StartEmailAutomation());
}

engine::Routine RateUsManager::StartEmailAutomation() {
    // Counts real time, so a stopped game clock does not hold it up.
    co_await engine::WaitForSecondsRealtime(kAutomationSeconds);
    ActOnChoice();
    Close();
}

void RateUsManager::ConfirmEmail() {
    ActOnChoice();
    Close();
}

void RateUsManager::ActOnChoice() {
    // The index is zero-based, so 3 is the fourth star.
    if (m_IndexHolder >= 3)
        engine::Application::OpenURL(UIMenu::storeHost + "/store/apps/details?id=" + engine::Application::identifier());
    else
        SendBadEmail();
}

std::string RateUsManager::MyEscapeURL(const std::string& text) { return UrlEscape(text); }

void RateUsManager::SendBadEmail() {
    std::string body =
        "Tell us what you think about our game, send suggestions and ideas! And feel free to report bugs!\nBundleID " +
        engine::Application::identifier() + " " + engine::Application::version() + ", BVC " + ReadLoadBVC::BVC;
    // Only the subject and body values are escaped. Their blanks and line breaks must not appear
    // raw in the link, while the "?" and "&" between the parts have to stay as they are.
    engine::Application::OpenURL("mailto:" + StudioSettings::Email() + "?subject=" + MyEscapeURL("Customer Feedback") +
                                 "&body=" + MyEscapeURL(body));
}

void RateUsManager::DontAskAgain() {
    // The same flag a rating sets, but the saved stars are left alone.
    engine::Prefs::SetInt("DontAsk", 1);
    Close();
}

void RateUsManager::Close() {
    gameObject()->SetActive(false);
    int lastUnlocked = engine::Prefs::GetInt("lastUnlockedLevel", 0);
    std::string name = SceneManagement::Name();
    // Any one condition selects the second map: an extended level, more than six levels unlocked,
    // or level 6 itself, whose successor is on that map. With 8 unlocked, replaying level 2 also
    // leads there.
    bool secondMap = name.find("LevelExt") != std::string::npos || lastUnlocked > 6 ||
                     name.find("Level6") != std::string::npos;
    SceneManagement::Load(secondMap ? "LevelSelect1" : "LevelSelect");
    engine::Transform* root = transform()->root();
    // Hides the first child of the topmost object as well; the count check covers a root without
    // children.
    if (root->childCount() > 0) root->GetChild(0)->gameObject()->SetActive(false);
}

void RateUsManager::Describe(engine::TypeBuilder<RateUsManager>& t) {
    t.Field("fromSettings", &RateUsManager::fromSettings)
        .Field("panelA", &RateUsManager::panelA)
        .Field("panleB", &RateUsManager::panleB)
        .Field("message", &RateUsManager::message)
        .Field("m_Face", &RateUsManager::m_Face)
        .Field("m_GreyStar", &RateUsManager::m_GreyStar)
        .Field("m_GoldStar", &RateUsManager::m_GoldStar)
        .Field("m_Faces", &RateUsManager::m_Faces)
        .Field("m_Stars", &RateUsManager::m_Stars)
        .Field("messageText", &RateUsManager::messageText)
        .Method("SetStars", &RateUsManager::SetStars)
        .Method("ConfirmEmail", &RateUsManager::ConfirmEmail)
        .Method("DontAskAgain", &RateUsManager::DontAskAgain)
        .Method("Close", &RateUsManager::Close)
        .Method("Prompted", &RateUsManager::Prompted);
}

}  // namespace game

/*
 * Enabling the object hides the pages, starts the timed routine and the music, and fills the
 * captions. The routine then reveals page after page, panel after panel, and ends in changeLevel,
 * which switches the object off and asks the loading overlay for the level. Object references are
 * tested for life at each use, because objects may be destroyed while the routine waits. Missing
 * texts or animators are reported and the show goes on.
 */
#include "game/flow/ComicController.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"

namespace game {

namespace {
constexpr float kFirstWait = 0.3f;
constexpr float kAfterPage = 0.5f;
constexpr float kPageEnd = 1.0f;

/// The panels of a page, taken before any of them changes.
std::vector<engine::Ref<engine::GameObject>> Panels(engine::GameObject* page) {
    std::vector<engine::Ref<engine::GameObject>> out;
    // A null page gives an empty list, so callers can pass the result of Alive() straight in.
    if (!page) return out;
    engine::Transform* t = page->transform();
    for (int i = 0; i < t->childCount(); ++i) out.emplace_back(t->GetChild(i)->gameObject());
    return out;
}
}  // namespace

void ComicController::OnEnable() {
    if (!managerUI.Alive()) managerUI = Locator::Get<UIManager>();
    for (auto& page : m_ComicImages)
        if (engine::GameObject* p = page.Alive()) p->SetActive(false);
    // The routine begins with a wait, so m_Anim and the texts set further down are in place before
    // it shows anything.
    StartRoutine("Slides", Slides());
    if (engine::AudioSource* music = m_Music.Alive()) music->Play();
    m_Anim = GetComponent<engine::Animator>();
    for (size_t i = 0; i < m_Comics.size(); ++i) {
        engine::GameObject* comic = m_Comics[i].Alive();
        if (!comic) continue;
        // With three comics and two texts the loop stops at i = 2, and the third comic keeps the
        // text it already had.
        if (i >= texts.size()) {
            missing.Error("ComicController: fewer texts than comics; the rest keep theirs", this);
            break;
        }
        if (auto* text = comic->GetComponentInChildren<engine::Text>(true)) text->text = texts[i];
    }
}

void ComicController::SetFlag(engine::GameObject* object, const char* flag) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator)
        animator->SetBool(flag, true);
    else
        missing.Error(std::string("ComicController: no animator for \"") + flag + "\"", this);
}

engine::Routine ComicController::Slides() {
    co_await engine::WaitForSeconds(kFirstWait);
    // By index over a count taken first: scene bindings may change the lists while the show waits.
    size_t pages = m_ComicImages.size();
    // Pages added during the show are ignored by the first bound; the second ends the loop if the
    // list has shrunk.
    for (size_t i = 0; i < pages && i < m_ComicImages.size(); ++i) {
        engine::GameObject* page = m_ComicImages[i].Alive();
        if (page) page->SetActive(true);
        // With four panels at the default 1 s, a page takes 4 + 0.5 + 1 = 5.5 s. A dead page has
        // no panels, but its closing waits and flags still run.
        for (auto& panel : Panels(page)) {
            if (engine::GameObject* p = panel.Alive()) p->SetActive(true);
            co_await engine::WaitForSeconds(m_TimeBetweenSlides);
        }
        co_await engine::WaitForSeconds(kAfterPage);
        // The comics are not matched to pages: every one of them gets the flag after every page.
        for (auto& comic : m_Comics) SetFlag(comic.Alive(), "endFrame");
        if (engine::Animator* own = m_Anim.Alive())
            own->SetBool("endComics", true);
        else
            missing.Error("ComicController: no animator of its own for \"endComics\"", this);
        co_await engine::WaitForSeconds(kPageEnd);
    }
    changeLevel();
}

void ComicController::changeLevel() {
    gameObject()->SetActive(false);
    // OnEnable hides only the pages, so the panels are hidden one by one here; otherwise a second
    // showing would reveal a whole page at once.
    for (auto& page : m_ComicImages)
        for (auto& panel : Panels(page.Alive()))
            if (engine::GameObject* p = panel.Alive()) p->SetActive(false);
    UIManager* ui = managerUI.Alive();
    if (!ui) return;
    if (UILoading* overlay = ui->Loader())
        overlay->LoadAsync("Level1");
    else
        engine::Log::Error(
            "ComicController: the interface root has no loading overlay; \"Level1\" is not loaded", this);
}

void ComicController::Describe(engine::TypeBuilder<ComicController>& t) {
    t.Field("managerUI", &ComicController::managerUI)
        .Field("m_Anim", &ComicController::m_Anim)
        .Field("m_TimeBetweenSlides", &ComicController::m_TimeBetweenSlides)
        .Field("m_Music", &ComicController::m_Music)
        .Field("texts", &ComicController::texts)
        .Field("m_Comics", &ComicController::m_Comics)
        .Field("m_ComicImages", &ComicController::m_ComicImages)
        .Method("changeLevel", &ComicController::changeLevel);
}

}  // namespace game

// The shop's weapon carousel: the row laid out around the chosen model, slides by swipe, and the
// selection event once per finished slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Finder.h"
#include "game/player/UISwipe.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/WeaponWorldSpacePage.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::UIWeapon;
using game::WeaponWorldSpacePage;

/// A carousel of `count` models (each a mesh renderer and a lock picture) with a swipe detector;
/// it records every selection event.
class CarouselTest : public testing_support::EngineFixture {
protected:
    // The carousel asks the scene's finder for the shop screen; this scene has none.
    CarouselTest() { Make("Finder")->AddComponent<game::Finder>(); }

    // Builds the row while it is inactive and activates it last, when the page has its materials,
    // swipe area and models. Calling it again in the same test repoints the members to the new
    // carousel but does not empty the list of selections, so a test that builds repeatedly and
    // checks events clears the list itself.
    void Build(int count, int index = 0, float scrollTime = 0.25f) {
        diffuse = engine::Material::Create();
        diffuse->name = "WeaponDiffuse";
        transparent = engine::Material::Create();
        transparent->name = "WeaponTransparent";
        swipe = Make("SwipeArea")->AddComponent<game::UISwipe>();
        GameObject* row = Make("Carousel");
        row->SetActive(false);
        page = row->AddComponent<WeaponWorldSpacePage>();
        page->spacing = {2.0f, 0.5f, 1.0f};
        page->scrollTime = scrollTime;
        page->selectedWeaponIndex = index;
        page->diffuse = diffuse;
        page->transparent = transparent;
        page->swipe = swipe;
        for (int i = 0; i < count; ++i) {
            GameObject* model = Make("Model" + std::to_string(i));
            model->transform()->SetParent(row->transform(), false);
            model->AddComponent<engine::MeshRenderer>();
            GameObject* lock = Make("Locked");
            lock->transform()->SetParent(model->transform(), false);
            lock->AddComponent<engine::SpriteRenderer>();
            auto* weapon = model->AddComponent<UIWeapon>();
            weapon->Set();
            page->weapon.push_back(weapon);
        }
        // Subscribed before the row is activated, so no event from the first layout can be missed.
        // Tests interested in later events clear the list after the first frame.
        page->onWeaponSelected.Add([this](UIWeapon* w) { selected.push_back(w); });
        row->SetActive(true);
    }
    // The index is not checked, so it must lie within the models built.
    UIWeapon* Model(int i) { return page->weapon[static_cast<size_t>(i)].Alive(); }
    bool Shown(int i) { return Model(i)->gameObject()->activeSelf(); }
    // Returns the shared material itself, so a test compares identity with the diffuse or
    // transparent one and not merely similar settings.
    engine::Material* Look(int i) { return Model(i)->GetComponent<engine::MeshRenderer>()->sharedMaterial(); }
    float LockAlpha(int i) { return Model(i)->GetComponentInChildren<engine::SpriteRenderer>(true)->color.a; }
    /// A finger lifted `dx` pixels to the right of where it went down.
    void Swipe(float dx) {
        // Both points have the same height, so the horizontal distance alone counts. A negative dx
        // goes to the next higher index, a positive one to the next lower.
        engine::PointerEventData down, up;
        down.position = {500.0f, 300.0f};
        up.position = {500.0f + dx, 300.0f};
        swipe->OnPointerDown(down);
        swipe->OnPointerUp(up);
    }

    engine::Material *diffuse = nullptr, *transparent = nullptr;
    game::UISwipe* swipe = nullptr;
    WeaponWorldSpacePage* page = nullptr;
    std::vector<UIWeapon*> selected;
};

// An index outside the list is clamped: 9 of 3 models becomes 2 and -4 becomes 0. At the ends, and
// with a single model, a missing neighbour is simply absent. Set must raise one selection event,
// for the model finally chosen and not for the index asked for.
TEST_F(CarouselTest, TheRowShowsTheChosenModelOpaqueBetweenItsSeeThroughNeighbours) {
    struct Case {
        int count, index, expectedIndex;
    } cases[] = {{5, 2, 2}, {5, 0, 0}, {5, 4, 4}, {3, 9, 2}, {3, -4, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " models, index " << c.index);
        selected.clear();
        Build(c.count, c.index);
        page->Set();
        const int k = c.expectedIndex;
        EXPECT_EQ(page->SelectedWeaponIndex(), k);
        ASSERT_EQ(selected, std::vector<UIWeapon*>{Model(k)});
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Shown(i), i >= k - 1 && i <= k + 1);
        }
        EXPECT_EQ(Model(k)->localPosition(), Vector3(0, 0, 0));
        EXPECT_EQ(Look(k), diffuse);
        EXPECT_FLOAT_EQ(LockAlpha(k), 1.0f);
        if (k > 0) {
            // With spacing (2, 0.5, 1) the x offset takes the sign of the side, while y is raised
            // by 0.5 and z lowered by 1 on both sides.
            EXPECT_EQ(Model(k - 1)->localPosition(), Vector3(-2.0f, 0.5f, -1.0f));
            EXPECT_EQ(Look(k - 1), transparent);
            EXPECT_FLOAT_EQ(LockAlpha(k - 1), 0.5f);
        }
        if (k < c.count - 1) {
            EXPECT_EQ(Model(k + 1)->localPosition(), Vector3(2.0f, 0.5f, -1.0f));
            EXPECT_EQ(Look(k + 1), transparent);
        }
        Step();
    }
}

// Follows one slide from model 0 to model 1 frame by frame. The looks change as the slide starts,
// but the selected index and the event wait for its end, so a listener never hears of a model that
// is still on its way.
TEST_F(CarouselTest, ASwipeSlidesByOneModelAtTheSetSpeedAndRaisesTheEventOnceAtTheEnd) {
    Build(4, 0, 0.25f);
    Step();  // the first frame lays the row out
    selected.clear();
    Swipe(-120.0f);
    ASSERT_TRUE(page->scrolling);
    // The model coming in from beyond the right neighbour has the neighbour look at once; the
    // slide's first step (4 units a second for 0.02 s) is taken as it starts.
    EXPECT_TRUE(Shown(2));
    // It starts one spacing beyond the right neighbour, at x = 4, and has already moved 0.08 to
    // the left.
    EXPECT_EQ(Model(2)->localPosition(), Vector3(4.0f - 0.08f, 0.5f, -1.0f));
    EXPECT_EQ(Look(2), transparent);
    // The incoming centre model turns opaque at the start of the slide, not on arrival.
    EXPECT_EQ(Look(1), diffuse);
    Swipe(-120.0f);  // ignored while sliding
    Swipe(120.0f);
    // Right neighbour to centre is sqrt(4 + 0.25 + 1) units; at 4 units a second it takes 0.573 s.
    Step(27, 0.02f);
    // The step taken at the start and these 27 cover 28 times 0.08, or 2.24 units, just short of
    // the 2.29 needed. The next three frames pass that mark.
    EXPECT_TRUE(selected.empty()) << "no event before the slide has ended";
    EXPECT_EQ(page->SelectedWeaponIndex(), 0);
    Step(3, 0.02f);
    ASSERT_EQ(selected, std::vector<UIWeapon*>{Model(1)});
    EXPECT_FALSE(page->scrolling);
    EXPECT_EQ(page->SelectedWeaponIndex(), 1);
    EXPECT_EQ(Model(1)->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(Model(0)->localPosition(), Vector3(-2.0f, 0.5f, -1.0f));
    EXPECT_EQ(Look(0), transparent);
    EXPECT_EQ(Model(2)->localPosition(), Vector3(2.0f, 0.5f, -1.0f));
    EXPECT_FALSE(Shown(3));
    // Long enough for another slide, so the two swipes made during the first one were dropped and
    // not queued.
    Step(30);
    EXPECT_EQ(selected.size(), 1u) << "one event per finished slide";
}

// There is no model further out, so the row must neither start a slide nor announce the same model
// again. The 60 frames are enough for a slide at this spacing and scroll time, as the next test
// shows.
TEST_F(CarouselTest, AtEitherEndTheSwipeOutwardsDoesNothing) {
    struct Case {
        const char* name;
        int index;
        float dx;
    } cases[] = {{"first, swipe right", 0, 200.0f}, {"last, swipe left", 2, -200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(3, c.index);
        Step();
        selected.clear();
        Swipe(c.dx);
        Step(60);
        EXPECT_FALSE(page->scrolling);
        EXPECT_TRUE(selected.empty());
        EXPECT_EQ(page->SelectedWeaponIndex(), c.index);
    }
}

// Goes from index 3 down to 0. After the first slide model 3 has become the right neighbour, model
// 1 the left one, and model 0 is two places away and hidden.
TEST_F(CarouselTest, ASlideTowardTheFirstModelMirrorsAndHidesTheModelLeftBehind) {
    Build(4, 3);
    Step();
    selected.clear();
    Swipe(80.0f);
    Step(60);
    ASSERT_EQ(selected, std::vector<UIWeapon*>{Model(2)});
    EXPECT_EQ(Model(3)->localPosition(), Vector3(2.0f, 0.5f, -1.0f));
    EXPECT_EQ(Model(1)->localPosition(), Vector3(-2.0f, 0.5f, -1.0f));
    EXPECT_EQ(Look(1), transparent);
    EXPECT_EQ(Look(2), diffuse);
    EXPECT_FALSE(Shown(0));
    // From the second model there is no model beyond the left neighbour, and the right one goes.
    selected.clear();
    // The frames between the two swipes are needed, since a swipe made during a slide is ignored.
    Swipe(80.0f);
    Step(60);
    Swipe(80.0f);
    Step(60);
    ASSERT_EQ(selected, (std::vector<UIWeapon*>{Model(1), Model(0)}));
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(2));
}

TEST_F(CarouselTest, ASwipeMustTravelMoreThanTheThreshold) {
    struct Case {
        float dx;
        int index;
    } cases[] = {{-50.0f, 1}, {50.0f, 1}, {-50.5f, 2}, {50.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Build(3, 1);
        Step();
        Swipe(c.dx);
        Step(60);
        EXPECT_EQ(page->SelectedWeaponIndex(), c.index);
    }
}

// The log is cleared for each value, so the single error covers building, first frame and slide
// together; an error repeated per frame would fail the count.
TEST_F(CarouselTest, AScrollTimeOfZeroOrBelowLandsAtOnceWithOneLoggedError) {
    for (float scrollTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(scrollTime);
        log->Clear();
        Build(3, 0, scrollTime);
        Step();
        selected.clear();
        Swipe(-100.0f);
        Step(3);
        EXPECT_FALSE(page->scrolling) << "a slide that never ends would ignore every later swipe";
        EXPECT_EQ(page->SelectedWeaponIndex(), 1);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    }
}

// Hiding the carousel abandons the slide instead of finishing it: model 0 is back in the centre
// and the next swipe leads to model 1, not model 2.
TEST_F(CarouselTest, ASlideCutShortByHidingTheCarouselLeavesItWorking) {
    Build(3, 0);
    Step();
    Swipe(-100.0f);
    Step(5);
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
    EXPECT_FALSE(page->scrolling);
    // Read without a frame in between, so the layout has to be restored by the time the carousel
    // is active again.
    EXPECT_EQ(Model(0)->localPosition(), Vector3(0, 0, 0)) << "the row is laid out again";
    selected.clear();
    Swipe(-100.0f);
    Step(60);
    EXPECT_EQ(selected, std::vector<UIWeapon*>{Model(1)});
}

TEST_F(CarouselTest, AnEmptyOrHoledModelListIsReportedNotFollowed) {
    Build(0);
    Step();
    EXPECT_EQ(page->Selected(), nullptr);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(log->Contains("no weapon models", engine::LogLevel::Error));
    Build(3, 1);
    // Destroyed immediately, so the hole already exists when Set lays out the row around index 1
    // with its left neighbour gone.
    engine::Object::DestroyImmediate(Model(0)->gameObject());
    page->Set();
    Swipe(100.0f);
    Step(60);
    // The index still moves onto the hole, so callers of Selected must be ready for null even when
    // the index is within the list.
    EXPECT_EQ(page->SelectedWeaponIndex(), 0) << "the slide ends with no model at the index";
    EXPECT_EQ(page->Selected(), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "flow/TutorialRig.h"
#include "game/flow/ImageFillController.h"

namespace {

/// The ads manager as the fill bar reaches it: by its class and method names.
class HomeScreen : public engine::MonoBehaviour {
    VANTREL_TYPE(HomeScreen, engine::MonoBehaviour)
    int openAds = 0;
    void ShowOpenAd() { ++openAds; }
    static void Describe(engine::TypeBuilder<HomeScreen>& t) {
        t.Method("ShowOpenAd", &HomeScreen::ShowOpenAd);
    }
};

class ImageFillTest : public testing_support::FlowScenesFixture {
protected:
    ImageFillTest() {
        engine::TypeRegistry::Instance().Register<HomeScreen>();
        ads = Make("Ads")->AddComponent<HomeScreen>();
        slider = Make("Bar")->AddComponent<engine::Slider>();
        bar = Make("Loading");
        // Switched off until the slider and the listener are set, because the switch-on is what
        // starts a fill.
        bar->SetActive(false);
        fill = bar->AddComponent<game::ImageFillController>();
        fill->fillSlider = slider;
        fill->AfterLoading.AddListener([this] { ++loaded; });
    }
    HomeScreen* ads = nullptr;
    engine::Slider* slider = nullptr;
    engine::GameObject* bar = nullptr;
    game::ImageFillController* fill = nullptr;
    int loaded = 0;
};

TEST_F(ImageFillTest, TheBarFillsOverItsTimeThenShowsTheOpenAdOnce) {
    // A leftover value, so that the reset to 0 at the switch-on can be seen.
    slider->SetValue(0.7f);
    bar->SetActive(true);
    EXPECT_EQ(slider->value(), 0.0f) << "every showing starts empty";
    RunFor(1.0f);
    // Half the bar after 1 s means a full fill takes about 2 s; the tolerance allows for the frame
    // steps.
    EXPECT_NEAR(slider->value(), 0.5f, 0.03f);
    EXPECT_EQ(ads->openAds, 0);
    RunFor(1.1f);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(ads->openAds, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(fill->isFilling);
    RunFor(1.0f);
    EXPECT_EQ(ads->openAds, 1);
    // Shown again, it fills again.
    bar->SetActive(false);
    bar->SetActive(true);
    RunFor(2.1f);
    EXPECT_EQ(ads->openAds, 2);
    EXPECT_EQ(loaded, 2);
}

TEST_F(ImageFillTest, AnEmptyTargetNeverFills) {
    fill->targetFillValue = 0.0f;
    bar->SetActive(true);
    RunFor(3.0f);
    EXPECT_EQ(ads->openAds, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(fill->isFilling);
}

TEST_F(ImageFillTest, WithoutTheAdsManagerTheBarStillEnds) {
    engine::Object::Destroy(ads->gameObject());
    fill->fillingTime = 0.0f;
    // This frame lies between the Destroy and the switch-on, so the bar runs with the manager
    // already gone.
    Step();
    bar->SetActive(true);
    Step();
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(loaded, 1);
}

}  // namespace

#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The hand-over screen: the cube balance counted up into the sibling game's medals and coins,
/// a countdown, and the report to the plug-in.
class TransitionAnimationsManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TransitionAnimationsManager, engine::MonoBehaviour)

    int cubesAmt = 0;
    /// Cubes per medal (0 gives no medals).
    int medalsDivider = 1;
    int finalMedals = 0;
    /// Coins per cube.
    int coinsMultiplier = 1;
    int finalCoins = 0;
    std::string finalChest;
    engine::Ref<engine::Animator> panelAnimator;
    /// Seconds between reward steps.
    float timeForNextReward = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> particles;
    int currentReward = 0;
    engine::Ref<engine::Text> generalCurrencyText, cubesText, secondCubesText, medalsText,
        containerMedalsText, coinsText, containerCoinsText, timerText;
    int secondsToEnd = 60;
    engine::Ref<engine::GameObject> continueButton, openURLButton;
    /// The sibling game's store page.
    std::string storeHost = "https://play.google.com";
    std::string siblingPackage = "com.pellandor.blockyrun";

    static int MedalsFor(int cubes, int divider) { return divider == 0 ? 0 : cubes / divider; }
    /// Whole minutes, a colon and the seconds, without leading zeros (125 reads "2:5").
    static std::string Clock(int seconds) {
        return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
    }

    void PauseAnimation();
    void ResumeAnimation();
    void HideParticles();
    void CubesCounter();
    void SecondCubesCounter();
    void ChangeButtons();
    void StartCounting();
    void SaveData();
    void OpenGameURL();

    engine::Routine RewardRoutine();
    engine::Routine Counter(bool second);
    engine::Routine Countdown();

    static void Describe(engine::TypeBuilder<TransitionAnimationsManager>& t);

private:
    void Start() override;
};

}  // namespace game

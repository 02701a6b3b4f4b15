#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The small redeem panel: shows what the cube balance would be worth.
class RedeemPanelController : public engine::MonoBehaviour {
    VANTREL_TYPE(RedeemPanelController, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> methodPanel;
    engine::Ref<engine::GameObject> redeemPanel;
    engine::Ref<engine::Text> noticeTxt;
    engine::Ref<engine::Text> USDtxt;
    engine::Ref<engine::Text> BTCtxt;
    /// Cube value in dollars.
    double num = 0.0;

    void onChooseMethod(int method);
    /// Nothing is paid out from here, so the cubes stay where they are.
    void onRequestRedeem();
    void OnClose() {}

    static void Describe(engine::TypeBuilder<RedeemPanelController>& t);

private:
    void Start() override;
};

}  // namespace game

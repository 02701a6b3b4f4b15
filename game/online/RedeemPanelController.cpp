/*
 * Converts the cube balance to dollar and bitcoin figures once at start, and switches from the
 * method panel to the redeem panel. A redeem request only picks a notice by balance; the balance
 * itself is left alone.
 */
#include "game/online/RedeemPanelController.h"

#include "engine/core/Log.h"
#include "engine/core/Format.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

void RedeemPanelController::Describe(engine::TypeBuilder<RedeemPanelController>& t) {
    t.Field("methodPanel", &RedeemPanelController::methodPanel)
        .Field("redeemPanel", &RedeemPanelController::redeemPanel)
        .Field("noticeTxt", &RedeemPanelController::noticeTxt)
        .Field("USDtxt", &RedeemPanelController::USDtxt)
        .Field("BTCtxt", &RedeemPanelController::BTCtxt)
        .Method("onChooseMethod", &RedeemPanelController::onChooseMethod)
        .Method("onRequestRedeem", &RedeemPanelController::onRequestRedeem)
        .Method("OnClose", &RedeemPanelController::OnClose);
}

void RedeemPanelController::Start() {
    // Both rates are fixed here, and the second figure builds on the first: 10001 cubes give
    // 2.0002 dollars, and times 0.000038 that is 0.0000760076 bitcoin. A later balance change does
    // not refresh the labels.
    num = BlockCurrency::Balance() * 0.0002;
    if (USDtxt) USDtxt->text = engine::Fmt::Number(num, 6);
    const std::string btc = engine::Fmt::Number(num * 0.000038, 11);
    if (BTCtxt) BTCtxt->text = btc;
    engine::Log::Info(btc, this);
}

void RedeemPanelController::onChooseMethod(int) {
    if (methodPanel) methodPanel->SetActive(false);
    if (redeemPanel) redeemPanel->SetActive(true);
}

void RedeemPanelController::onRequestRedeem() {
    // No payout service stands behind this panel: taking cubes here and reporting success would lose
    // them for nothing.
    const bool enough = BlockCurrency::Balance() >= 10001;
    // The bound is inclusive at 10001, so 10000 cubes still read as too few.
    if (noticeTxt) {
        noticeTxt->text = enough ? "WITHDRAW NOT AVAILABLE" : "NOT ENOUGH BALANCE!";
        noticeTxt->gameObject()->SetActive(true);
    }
}

}  // namespace game

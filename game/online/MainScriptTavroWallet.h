#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

class mithdraw;

/// The wallet withdraw screen: checks the amount against the balance, then hands it to the wallet app.
class MainScriptTavroWallet : public engine::MonoBehaviour {
    VANTREL_TYPE(MainScriptTavroWallet, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> withdrawPanel;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::GameObject> installPanel;
    engine::Ref<engine::Text> errorMessage;
    engine::Ref<engine::InputField> withdrawlAmountInput;
    engine::Ref<engine::Text> dropDownCurrencyText;
    static inline bool isSatSelected = false;
    float transactedAmount = 0.0f;
    engine::Ref<mithdraw> withdrawlObject;

    /// The access key handed to the wallet app: the "walletApiKey" of the data folder's secrets file.
    static std::string apiKey();

    void AmountValidate();
    void OnStartReset();
    void DisableAllPanel();
    void DisableErrorMessage();

    /// The amount text as a withdrawal amount in whole units: satoshis, or millionths of a token. A
    /// plain decimal number above 0 ('.' as the point), whole for satoshis and at most six decimals
    /// for tokens; nullopt when refused. Read as text, never through a float.
    static std::optional<std::int64_t> ReadUnits(const std::string& text, bool satoshis);
    /// Units as the amount text handed to the wallet ("12", "0.5").
    static std::string UnitsText(std::int64_t units, bool satoshis);
    /// The pending hand-over's amount text, as handed to the wallet app.
    const std::string& amountText() const { return pendingText; }

    static void Describe(engine::TypeBuilder<MainScriptTavroWallet>& t);

private:
    void OnEnable() override;
    void Message(const std::string& text);

    std::string pendingText;
};

}  // namespace game

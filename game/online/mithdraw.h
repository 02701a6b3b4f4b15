#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

class MainScriptTavroWallet;

/// The bridge to the wallet app's withdraw plug-in. A hand-over is booked on the server first, under
/// its request id; only a booked withdrawal goes to the wallet, for the amount the server booked.
/// A refused booking shows its reason and hands nothing over.
class mithdraw : public engine::MonoBehaviour {
    VANTREL_TYPE(mithdraw, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> InstallPanel;
    engine::Ref<engine::GameObject> WithdrawPanel;
    engine::Ref<engine::GameObject> MessagePanel;
    engine::Ref<engine::Text> MessageHeaderText;
    engine::Ref<engine::Text> MessageBodyText;
    engine::Ref<MainScriptTavroWallet> mainScriptTavroWallet;
    std::string packageName = "com.kvo.crypto.wallet";

    void CheckWalletApp();
    /// A hand-over of this amount text and currency ("TVR" for tokens), from a panel of its own.
    void CheckWalletApp(const std::string& amount, const std::string& currency);
    bool IsAppInstalledAndroid(const std::string& package);
    void LaunchWalletApp(const std::string& amount, const std::string& symbol, const std::string& apiKey);
    void TransactionSuccessful(std::string transactionId);
    void TransactionFailed(std::string message);
    void OpenURL();

    int pendingCount() const { return static_cast<int>(pending.size()); }

    static void Describe(engine::TypeBuilder<mithdraw>& t);

private:
    struct Pending {
        bool satoshis = false;
        std::int64_t units = 0;  ///< satoshis, or millionths of a token
    };
    void Pay(const std::string& requestId, bool satoshis, std::int64_t units, const std::string& symbol,
             const std::string& apiKey);
    void ShowMessage(const std::string& header, const std::string& body);

    std::map<std::string, Pending> pending;
};

}  // namespace game

#pragma once
#include <string>
#include <vector>

namespace platform {

/// One hand-over to the wallet app: what the game passes to the withdraw plug-in, with the request id
/// the wallet's answer must name and the object that receives the answer.
struct WithdrawCall {
    std::string amount;
    std::string currency;
    std::string accessKey;
    std::string walletPackage;
    std::string requestId;
    std::string answerObject;
};

/// Stand-in for the withdraw plug-in and the wallet app behind it. Off the phone no wallet app is
/// installed unless one is marked so; calls are recorded, and the wallet answers when told to, by
/// method name to the answering object ("TransactionSuccessful" with the request id, or
/// "TransactionFailed" with a message), as the plug-in does.
class WithdrawPlugin {
public:
    static bool IsInstalled(const std::string& walletPackage);
    static void SetInstalled(const std::string& walletPackage, bool installed);
    static void Call(WithdrawCall call);
    static const std::vector<WithdrawCall>& Calls();
    static void AnswerSuccess(const WithdrawCall& call);
    static void AnswerFailure(const WithdrawCall& call, const std::string& message);
    static void Reset();
};

}  // namespace platform

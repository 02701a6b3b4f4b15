/*
 * Records withdraw calls and keeps the list of installed wallets in static storage, which every
 * caller in the process shares until Reset. An answer is sent separately: it looks up the call's
 * answering object by name and sends it a message.
 */
#include "platform/wallet/WithdrawPlugin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace platform {

namespace {
std::vector<std::string> installed;
std::vector<WithdrawCall> calls;

void Answer(const WithdrawCall& call, const std::string& method, const std::string& argument) {
    auto* target = engine::GameObject::Find(call.answerObject);
    if (!target) {
        engine::Log::Error("Withdraw plug-in: no object '" + call.answerObject + "' to answer");
        return;
    }
    target->SendMessage(method, engine::Value(argument), true);
}
}  // namespace

bool WithdrawPlugin::IsInstalled(const std::string& walletPackage) {
    return std::find(installed.begin(), installed.end(), walletPackage) != installed.end();
}

void WithdrawPlugin::SetInstalled(const std::string& walletPackage, bool on) {
    // Removing first keeps one entry per wallet however often it is marked, so a single unmark is
    // enough.
    installed.erase(std::remove(installed.begin(), installed.end(), walletPackage), installed.end());
    if (on) installed.push_back(walletPackage);
}

void WithdrawPlugin::Call(WithdrawCall call) { calls.push_back(std::move(call)); }

// This is the live list: a later Call may move its elements, so copy an entry to keep it.
const std::vector<WithdrawCall>& WithdrawPlugin::Calls() { return calls; }

void WithdrawPlugin::AnswerSuccess(const WithdrawCall& call) { Answer(call, "TransactionSuccessful", call.requestId); }

void WithdrawPlugin::AnswerFailure(const WithdrawCall& call, const std::string& message) {
    Answer(call, "TransactionFailed", message);
}

void WithdrawPlugin::Reset() {
    installed.clear();
    calls.clear();
}

}  // namespace platform

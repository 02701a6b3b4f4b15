/*
 * Removes the player's name and balances from log text in two passes, the name first and then the
 * balances over the result. The facts come from the live backend controller or from the caller,
 * and with empty facts the text comes back unchanged.
 */
#include "game/devtools/PlayerDataScrubber.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/ui/Selectable.h"
#include "game/online/PlayfabGameController.h"

namespace game {

namespace {

// The cast matters: isdigit is undefined for negative char values, which bytes beyond ASCII can
// have.
bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

// Works byte by byte and so keeps the length, which lets MaskName use positions found in the
// lowered text to cut the original.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string MaskName(std::string_view text, const std::string& name) {
    // An empty needle would match at every position without moving on, and the loop below would
    // not end.
    if (name.empty()) return std::string(text);
    const std::string lowered = Lower(text), needle = Lower(name);
    std::string out;
    size_t at = 0;
    // With the name "Bob", "Hi BOB, bob!" becomes "Hi [player], [player]!"; the text between hits
    // keeps its case.
    for (size_t hit; (hit = lowered.find(needle, at)) != std::string::npos; at = hit + needle.size()) {
        out.append(text.substr(at, hit - at));
        out += PlayerDataScrubber::NameMask;
    }
    out.append(text.substr(at));
    return out;
}

std::string MaskBalances(const std::string& text, const std::vector<std::string>& balances) {
    if (balances.empty()) return text;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (!IsNumberChar(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        // A sentence's full stop is not part of the number.
        size_t numberEnd = end;
        while (numberEnd > i && text[numberEnd - 1] == '.') --numberEnd;
        // For "1250." the number is "1250" and the full stop is added back after the mask. "12.5"
        // is compared whole, so a balance of "12" does not match it.
        const std::string number = text.substr(i, numberEnd - i);
        const bool hit = std::find(balances.begin(), balances.end(), number) != balances.end();
        out += hit ? std::string(PlayerDataScrubber::BalanceMask) : number;
        out.append(text, numberEnd, end - numberEnd);
        i = end;
    }
    return out;
}

}  // namespace

PlayerFacts PlayerDataScrubber::Current() {
    PlayerFacts facts;
    auto* backend = PlayfabGameController::Instance.Alive();
    if (!backend) return facts;
    if (auto* field = backend->UserNameField.Alive()) facts.displayName = field->text();
    for (int v : {backend->Totalsats, backend->satsRedeemed})
        if (v != 0) facts.balances.push_back(std::to_string(v));
    if (backend->TotalTavro != 0.0f) facts.balances.push_back(engine::Fmt::Float(backend->TotalTavro));
    return facts;
}

std::string PlayerDataScrubber::Scrub(std::string_view text, const PlayerFacts& facts) {
    // The name goes first so that digits inside it stay in one piece: with the name "max12" and
    // the balance "12", the other order would leave "max[balance]", which no longer matches the
    // name.
    return MaskBalances(MaskName(text, facts.displayName), facts.balances);
}

}  // namespace game

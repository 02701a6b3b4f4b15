#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What the developer logs must never carry: the player's display name and balances.
struct PlayerFacts {
    std::string displayName;
    /// Balances as the game prints them; zero balances are left out (they say nothing).
    std::vector<std::string> balances;
};

/// Masks the player's name and balances in text bound for a developer log. The name is masked
/// wherever it appears (ignoring case); a balance is masked where a whole number in the text equals
/// it, so "sats 1250" loses the 1250 but "12.5" stays when the balance is 12.
class PlayerDataScrubber {
public:
    static constexpr const char* NameMask = "[player]";
    static constexpr const char* BalanceMask = "[balance]";

    /// The facts of the live backend controller (name typed in its name field, satoshi and token
    /// balances); none without one.
    static PlayerFacts Current();
    static std::string Scrub(std::string_view text, const PlayerFacts& facts);
    static std::string Scrub(std::string_view text) { return Scrub(text, Current()); }
};

}  // namespace game

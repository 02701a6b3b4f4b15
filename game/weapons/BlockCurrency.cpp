#include "game/weapons/BlockCurrency.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefs/Prefs.h"

namespace game {

namespace {
void Store(std::int64_t value) { engine::Prefs::SetInt(BlockCurrency::Data, static_cast<int>(value)); }

// Credits never lower the balance and debits never raise it, also when the stored value lies
// outside 0..Max (written by something other than this class).
void Change(std::int64_t amount) {
    std::int64_t current = BlockCurrency::Balance();
    if (amount >= 0)
        Store(std::max(current, std::min<std::int64_t>(BlockCurrency::Max, current + amount)));
    else
        Store(std::min(current, std::max<std::int64_t>(0, current + amount)));
}
}  // namespace

int BlockCurrency::Balance() { return std::max(0, engine::Prefs::GetInt(Data, 0)); }

void BlockCurrency::Balance(int value) { Store(std::clamp(value, 0, Max)); }

void BlockCurrency::Add(int amount) { Change(amount); }

// A debit never raises the balance: a negative amount (INT_MIN included) leaves it as it is.
void BlockCurrency::Remove(int amount) {
    if (amount > 0) Change(-static_cast<std::int64_t>(amount));
}

void BlockCurrency::Delete() {
    if (engine::Prefs::HasKey(Data)) engine::Prefs::DeleteKey(Data);
}

}  // namespace game

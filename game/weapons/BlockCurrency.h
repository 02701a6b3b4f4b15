#pragma once
#include <string>

namespace game {

/// The cube balance, kept as the preference int "CubesPickup". The balance always lies within
/// 0..Max: every credit and debit goes through here, and a credit never lowers the balance (a
/// balance stored above the cap elsewhere stays as it is when cubes are added). None of these
/// flush the preference store.
class BlockCurrency {
public:
    static constexpr int Max = 9999;
    static inline const std::string Data = "CubesPickup";

    /// The stored balance; missing or negative reads 0.
    static int Balance();
    /// Stores the value clamped to 0..Max.
    static void Balance(int value);
    /// balance = min(Max, balance + amount), never lower than before. A negative amount removes.
    static void Add(int amount);
    /// balance = max(0, balance - amount). A debit never raises the balance: a negative amount changes nothing.
    static void Remove(int amount);
    /// Removes the key when present.
    static void Delete();
};

}  // namespace game

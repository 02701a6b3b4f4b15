/*
 * Checks the persistent cube balance against its limits of 0 and 9999. Balances are planted and
 * read back through the raw preference key, so the tests see what is stored and not what the
 * getter makes of it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/Prefs.h"
#include "game/weapons/BlockCurrency.h"
#include "support/EngineFixture.h"

namespace {

using game::BlockCurrency;

class BlockCurrencyTest : public testing_support::EngineFixture {};

TEST_F(BlockCurrencyTest, TheBalanceStaysWithinZeroAndTheCap) {
    enum class Op { Add, Remove, Set };
    struct Case {
        const char* name;
        int stored;
        Op op;
        int amount;
        int expected;
    };
    // The cap limits what a credit can reach but doesn't pull down a higher stored balance: 9995 +
    // 10 ends at 9999, while 12000 + 5 stays 12000. The INT_MAX and INT_MIN rows guard the
    // arithmetic, since 5 + INT_MAX and -INT_MIN both overflow an int.
    const Case cases[] = {
        {"a credit below the cap", 100, Op::Add, 10, 110},
        {"a credit that would pass the cap stops at it", 9995, Op::Add, 10, 9999},
        {"a debit larger than the balance stops at zero", 20, Op::Remove, 50, 0},
        {"a debit within the balance", 500, Op::Remove, 120, 380},
        {"a negative credit is a debit", 10, Op::Add, -3, 7},
        {"a negative debit never raises the balance", 9990, Op::Remove, -50, 9990},
        {"the largest credit does not overflow", 5, Op::Add, INT_MAX, 9999},
        {"the smallest debit neither overflows nor raises the balance", 10, Op::Remove, INT_MIN, 10},
        {"the setter clamps above the cap", 0, Op::Set, 12000, 9999},
        {"the setter clamps below zero", 50, Op::Set, -7, 0},
        {"a credit never lowers a balance stored above the cap", 12000, Op::Add, 5, 12000},
        {"a debit from a balance stored above the cap", 12000, Op::Remove, 1000, 11000},
        {"a negative stored balance reads as zero and credits from there", -40, Op::Add, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing past BlockCurrency allows starting values its setter would clamp, such as 12000
        // or -40.
        engine::Prefs::SetInt("CubesPickup", c.stored);
        switch (c.op) {
            case Op::Add: BlockCurrency::Add(c.amount); break;
            case Op::Remove: BlockCurrency::Remove(c.amount); break;
            case Op::Set: BlockCurrency::Balance(c.amount); break;
        }
        EXPECT_EQ(engine::Prefs::GetInt("CubesPickup"), c.expected);
    }
}

TEST_F(BlockCurrencyTest, AMissingKeyReadsZeroAndDeleteRemovesTheKey) {
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    BlockCurrency::Delete();  // nothing to delete: no error
    // A credit to a missing key starts from zero and creates the key, which gives the second
    // Delete something to remove.
    BlockCurrency::Add(7);
    EXPECT_TRUE(engine::Prefs::HasKey("CubesPickup"));
    BlockCurrency::Delete();
    EXPECT_FALSE(engine::Prefs::HasKey("CubesPickup"));
    EXPECT_EQ(BlockCurrency::Balance(), 0);
}

}  // namespace

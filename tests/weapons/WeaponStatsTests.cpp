// Upgrade values, the attachment flags in the preference store and which models are shown.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/Data.h"
#include "game/weapons/WeaponAttachmentManager.h"
#include "game/weapons/WeaponStats.h"
#include "support/EngineFixture.h"

namespace {

using game::WeaponAttachment;
using game::WeaponAttachmentManager;
using game::WeaponAttachType;
using game::WeaponID;
using game::WeaponStats;
using game::WeaponUpgrade;
using game::WeaponUpgradeID;
using game::WeaponValues;

// These tests work on bare attachments, upgrades and managers, with no weapon or player. An
// attachment and an upgrade are matched by their level, and the attachment's two flags decide
// whether the upgrade's values count and whether its model may be shown. The flags also pass
// through the preference store, where each weapon, level and slot has its own keys. The final test
// needs no engine fixture, as it only does arithmetic on values.
class WeaponStatsTest : public testing_support::EngineFixture {
protected:
    WeaponAttachment Attachment(WeaponUpgradeID level, WeaponAttachType slot, bool unlocked, bool on,
                                bool withModel = false) {
        WeaponAttachment a;
        a._upgradeID = level;
        a._type = slot;
        a.unlocked = unlocked;
        a.on = on;
        // Without a model only the flags and values can be tested; the tests of what is shown ask
        // for one.
        if (withModel) a._gameObject = Make("Model");
        return a;
    }
    WeaponUpgrade Upgrade(WeaponUpgradeID level, WeaponValues v) {
        WeaponUpgrade u;
        u.id = level;
        // These are amounts to apply to a base, not final values: the fire interval is taken off,
        // the others are added, and the field of view counts only for a scope.
        u.values = v;
        return u;
    }
};

TEST_F(WeaponStatsTest, UpgradesAddUpOnlyWhenBoughtAndOnAndOnlyScopesReplaceTheFieldOfView) {
    const WeaponValues base(10, 0.2f, 100, 60);
    struct Case {
        const char* name;
        WeaponAttachType slot;
        bool unlocked, on;
        // Damage is 10 + 5, the interval 0.2 - 0.05 and the range 100 + 20. The field of view
        // becomes 40 for the scope but stays 60 for the clip, and with either flag off the base
        // comes back unchanged.
        WeaponValues expected;
    } cases[] = {
        {"scope", WeaponAttachType::Scope, true, true, {15, 0.15f, 120, 40}},
        {"clip", WeaponAttachType::Clip, true, true, {15, 0.15f, 120, 60}},
        {"bought but off", WeaponAttachType::Scope, true, false, base},
        {"on but not bought", WeaponAttachType::Scope, false, true, base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponStats stats;
        stats.upgrade = {Upgrade(WeaponUpgradeID::Upgrade1, {5, 0.05f, 20, 40})};
        WeaponAttachmentManager m;
        m.attachment = {Attachment(WeaponUpgradeID::Upgrade1, c.slot, c.unlocked, c.on)};
        WeaponValues v = stats.GetValues(base, m);
        EXPECT_EQ(v.damage, c.expected.damage);
        // The interval comes from a float subtraction, which need not give exactly 0.15.
        EXPECT_NEAR(v.fireRate, c.expected.fireRate, 1e-6f);
        EXPECT_FLOAT_EQ(v.range, c.expected.range);
        EXPECT_FLOAT_EQ(v.fov, c.expected.fov);
    }
}

TEST_F(WeaponStatsTest, TwoLevelsOnAddBothAndTheLastScopeWins) {
    WeaponStats stats;
    stats.upgrade = {Upgrade(WeaponUpgradeID::Upgrade1, {5, 0.05f, 20, 40}),
                     Upgrade(WeaponUpgradeID::Upgrade2, {3, 0.02f, 10, 30}),
                     Upgrade(WeaponUpgradeID::Upgrade3, {1, 0.01f, 1, 20})};
    WeaponAttachmentManager m;
    m.attachment = {Attachment(WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope, true, true),
                    Attachment(WeaponUpgradeID::Upgrade2, WeaponAttachType::Scope, true, true),
                    Attachment(WeaponUpgradeID::Upgrade3, WeaponAttachType::Scope, true, false)};
    WeaponValues v = stats.GetValues({10, 0.2f, 100, 60}, m);
    // Levels 1 and 2 give 10 + 5 + 3 = 18. Level 3 is bought but off; if it counted, damage would
    // be 19 and the field of view 20.
    EXPECT_EQ(v.damage, 18);
    EXPECT_NEAR(v.fireRate, 0.13f, 1e-6f);
    EXPECT_FLOAT_EQ(v.range, 130);
    // The field of view is replaced, not summed: level 1 sets 40, then level 2 sets 30.
    EXPECT_FLOAT_EQ(v.fov, 30);
    EXPECT_EQ(stats.GetUpgrade(WeaponUpgradeID::Upgrade2)->values.damage, 3);
    // A level without an upgrade gives null, so a caller must check before reading its values.
    EXPECT_EQ(stats.GetUpgrade(WeaponUpgradeID::None), nullptr);
}

TEST_F(WeaponStatsTest, OnlyTheHighestSwitchedOnLevelOfASlotIsShown) {
    WeaponAttachmentManager m;
    m.id = WeaponID::AK47;
    m.attachment = {Attachment(WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope, true, true, true),
                    Attachment(WeaponUpgradeID::Upgrade3, WeaponAttachType::Scope, true, true, true),
                    Attachment(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, true, true, true)};
    // The flags are stored first, because loading an attachment whose keys were never written
    // clears both of them.
    m.Save();
    m.Initialize();
    // Levels compete only within a slot: level 3 hides level 1 among the scopes, while the level 2
    // muzzle stands alone and is shown.
    EXPECT_FALSE(m.attachment[0].activeSelf());
    EXPECT_TRUE(m.attachment[1].activeSelf());
    EXPECT_TRUE(m.attachment[2].activeSelf());

    // Switching level 3 off while it stays bought brings level 1 back into view. The store is
    // updated by the same call, with no separate Save.
    m.SetAttachment(WeaponUpgradeID::Upgrade3, true, false);
    EXPECT_TRUE(m.attachment[0].activeSelf());
    EXPECT_FALSE(m.attachment[1].activeSelf());
    EXPECT_FALSE(game::Data::LoadAttachment("AK47_Upgrade3_Scope", "on"));
    EXPECT_TRUE(game::Data::LoadAttachment("AK47_Upgrade3_Scope", "unlocked"));

    // A fresh copy reads back what was stored.
    WeaponAttachmentManager again = m;
    // Clearing the copy's flags leaves the store alone, so whatever is true after Load must have
    // been read from there.
    for (auto& a : again.attachment) a.Set(false, false);
    again.Load();
    EXPECT_TRUE(again.attachment[1].unlocked);
    EXPECT_FALSE(again.attachment[1].on);
    // Level 3 is off, so the first enabled scope is level 1, returned as a pointer into this
    // manager's own list.
    EXPECT_EQ(again.GetFirstEnable(WeaponAttachType::Scope), &again.attachment[0]);
}

TEST_F(WeaponStatsTest, FlagsLiveUnderTheirAttachmentKeysAndLevelNoneHasNone) {
    WeaponAttachment glock = Attachment(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, true, false);
    glock.Save(WeaponID::Glock);
    EXPECT_TRUE(engine::Prefs::HasKey("Glock_Upgrade2_Muzzle_unlocked"));
    EXPECT_TRUE(engine::Prefs::HasKey("Glock_Upgrade2_Muzzle_on"));

    // Level None stands for no upgrade, so saving it must leave no keys, even with both flags on.
    WeaponAttachment none = Attachment(WeaponUpgradeID::None, WeaponAttachType::Clip, true, true);
    none.Save(WeaponID::Glock);
    EXPECT_FALSE(engine::Prefs::HasKey("Glock_None_Clip_unlocked"));
    EXPECT_FALSE(engine::Prefs::HasKey("Glock_None_Clip_on"));
    none.Load(WeaponID::Glock);  // keeps the authored flags
    EXPECT_TRUE(none.unlocked && none.on);

    WeaponAttachment missing = Attachment(WeaponUpgradeID::Upgrade1, WeaponAttachType::Clip, true, true);
    // Nothing was stored for this level and slot, so the flags set to true above are overwritten
    // with false. Only level None keeps them.
    missing.Load(WeaponID::Glock);
    EXPECT_FALSE(missing.unlocked || missing.on);
}

TEST(WeaponValuesTest, AddingAnImprovementSubtractsItsFireIntervalAndKeepsTheLeftFieldOfView) {
    WeaponValues sum = WeaponValues(10, 0.2f, 100, 60) + WeaponValues(5, 0.05f, 20, 40);
    // The expected interval is written as the same subtraction, so that the exact comparison
    // holds. Addition keeps 60 here, as replacing it for scopes is left to GetValues.
    EXPECT_EQ(sum, WeaponValues(15, 0.2f - 0.05f, 120, 60));
    WeaponValues back = sum - WeaponValues(5, 0.05f, 20, 40);
    EXPECT_EQ(back.damage, 10);
    // Adding 0.05 back to the rounded difference may miss 0.2 by a tiny amount, so this check has
    // a tolerance.
    EXPECT_NEAR(back.fireRate, 0.2f, 1e-6f);
    EXPECT_EQ(back.fov, 60);
}

}  // namespace

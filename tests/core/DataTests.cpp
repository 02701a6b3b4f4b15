/*
 * Checks how saved game values travel between Data's typed accessors and the plain integers and
 * strings in Prefs. Flags, weapons and difficulty are stored as integers; vectors, rotations and
 * boolean arrays become tagged byte sequences written as Base64 text. Several tests write through
 * Data and inspect the raw entry, while others plant a raw entry and read it through Data. An
 * unwritten key gives its default silently, whereas a malformed or out-of-range entry gives the
 * default and logs an error. The last two tests cover the Base64 codec and the weapon name table
 * without the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/Base64.h"
#include "game/core/Data.h"
#include "game/core/PrefsEncoding.h"
#include "support/EngineFixture.h"

namespace {

using engine::Prefs;
using game::Data;
using game::PrefsEncoding;
using game::WeaponID;

class DataTest : public testing_support::EngineFixture {};

TEST_F(DataTest, KeysNeverWrittenReadTheirDefaults) {
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::AK47));
    EXPECT_FALSE(Data::FinishedTutorial());
    EXPECT_FALSE(Data::ReplayingTutorial());
    EXPECT_FALSE(Data::LoadAttachment("AK47_Upgrade1_Scope", "on"));
    EXPECT_EQ(Data::LastWeapon(), WeaponID::Unarmed);
    EXPECT_EQ(Data::DifficultySelected(), 0);
    EXPECT_EQ(Data::PlayerSpawnPoint(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Data::PlayerSpawnRotation(), engine::Quaternion::identity());
    EXPECT_TRUE(Data::GetBoolArray("never").empty());
    // Absent keys are normal, as on a first start, so none of the reads above may log an error.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// Keys are built from the enumerators' names, so renaming one changes its key and leaves a value
// stored under the old key unread.
TEST_F(DataTest, KeysUseTheValueNamesOfTheEnumerations) {
    EXPECT_EQ(Data::WeaponUnlockByLevelKey(WeaponID::AK47), "WeaponUnlockedByLevel_AK47");
    EXPECT_EQ(Data::WeaponUnlockByLevelKey(WeaponID::AK_47), "WeaponUnlockedByLevel_AK_47");
    EXPECT_EQ(Data::WeaponUnlockByLevelKey(WeaponID::GrenadeLauncher),
              "WeaponUnlockedByLevel_GrenadeLauncher");
    std::string key =
        Data::AttachmentKey(WeaponID::AK47, game::WeaponUpgradeID::Upgrade2, game::WeaponAttachType::Scope);
    EXPECT_EQ(key, "AK47_Upgrade2_Scope");

    // The key and the attachment name are joined with an underscore, giving
    // AK47_Upgrade2_Scope_on.
    Data::SaveAttachment(key, "on", true);
    Data::WeaponUnlocked(WeaponID::AK_47, true);
    EXPECT_EQ(Prefs::GetInt("AK47_Upgrade2_Scope_on", -1), 1);
    EXPECT_EQ(Prefs::GetInt("WeaponUnlockedByLevel_AK_47", -1), 1);
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::AK47)) << "AK47 and AK_47 are two weapons";
}

// A flag is true when the stored integer equals 1, not when it is merely nonzero: 2 and -1 both
// read as false.
TEST_F(DataTest, OnlyTheStoredOneReadsTrue) {
    for (int stored : {0, 1, 2, -1}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("FinishedTutorial", stored);
        EXPECT_EQ(Data::FinishedTutorial(), stored == 1);
    }
    Data::ReplayingTutorial(true);
    EXPECT_EQ(Prefs::GetInt("ReplayingTutorial"), 1);
}

TEST_F(DataTest, Vector3IsStoredAsThirteenBytesOfLittleEndianFloats) {
    Data::PlayerSpawnPoint({1, 2, 3});
    // 00 | 00 00 80 3F | 00 00 00 40 | 00 00 40 40
    EXPECT_EQ(Prefs::GetString("PlayerSpawnPoint"), "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(Data::PlayerSpawnPoint(), engine::Vector3(1, 2, 3));

    engine::Quaternion turn = engine::Quaternion::Euler(10, 20, 30);
    Data::PlayerSpawnRotation(turn);
    // Four floats and the tag take 17 bytes, and six groups of three bytes are needed to hold
    // them: 6 * 4 = 24 characters.
    EXPECT_EQ(Prefs::GetString("PlayerSpawnRotation").size(), 24u);
    engine::Quaternion back = Data::PlayerSpawnRotation();
    EXPECT_EQ(back.x, turn.x);
    EXPECT_EQ(back.w, turn.w);
}

// The rows fail at different stages: the text may not decode, the byte count may not fit 4n + 1,
// the tag may be wrong, or there may be too few floats. The boolean row has 1 + 4 + 4 = 9 bytes,
// which fits 4 * 2 + 1, so it passes the length check and is refused by its tag.
TEST_F(DataTest, BrokenVectorsReadTheDefaultWithALoggedError) {
    struct Case {
        const char* stored;
        const char* error;
    } cases[] = {
        {"AAAAgD8AAABA", "PlayerSpawnPoint holds fewer floats"},       // two floats only
        {"AiAAAAD/AP8A", "PlayerSpawnPoint is not a Float array"},     // a boolean array of 32
        {"AAECAw==", "Corrupt preference file for PlayerSpawnPoint"},  // 4 bytes: not 4n + 1
        {"", "Corrupt preference file for PlayerSpawnPoint"},
        {"not Base64!", "Corrupt preference file for PlayerSpawnPoint"},
        {"AAAAgD8AAABAAABAQA=", "Corrupt preference file for PlayerSpawnPoint"},
        {"AA=AgD8AAABAAABAQA==", "Corrupt preference file for PlayerSpawnPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clearing the log for each row lets the check below demand exactly one error per read.
        log->Clear();
        Prefs::SetString("PlayerSpawnPoint", c.stored);
        EXPECT_EQ(Data::PlayerSpawnPoint(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(c.error));
    }
    Prefs::SetString("PlayerSpawnRotation", "AAAAgD8AAABAAABAQA==");
    EXPECT_EQ(Data::PlayerSpawnRotation(), engine::Quaternion::identity()) << "three floats are no rotation";
}

TEST_F(DataTest, BooleanArraysPackEightElementsPerByte) {
    std::vector<bool> values(10, false);
    values[0] = values[2] = values[9] = true;
    // One tag byte, four for the count and two for ten bits make 7.
    EXPECT_EQ(PrefsEncoding::EncodeBools(values).size(), 7u);
    Data::SetBool("flags", values);
    // The bytes are 02 | 0A 00 00 00 | 05 02: the tag, a little-endian count of 10, then the bits,
    // lowest first. Elements 0 and 2 give 1 + 4 = 05, and element 9 is bit 1 of the second byte,
    // giving 02.
    EXPECT_EQ(Prefs::GetString("flags"), "AgoAAAAFAg==");
    EXPECT_EQ(Data::GetBoolArray("flags"), values);

    Data::SetBool("none", std::vector<bool>{});
    EXPECT_TRUE(Data::GetBoolArray("none").empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// The count in the header decides the length, and elements beyond the stored bits read false
// without an error. In the first row the count is 9 and the single byte is 81, so bits 0 and 7 are
// set and element 8 has no bit.
TEST_F(DataTest, BooleanArraysReadMissingBitsAsFalse) {
    struct Case {
        const char* stored;
        size_t count;
        std::vector<size_t> set;
    } cases[] = {
        {"AgkAAACB", 9, {0, 7}},                     // 9 elements in 8 bits
        {"AhQAAAD/", 20, {0, 1, 2, 3, 4, 5, 6, 7}},  // 20 in 8
        {"AgAAAQA=", 65536, {}},                     // the longest array, no bits at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log->Clear();
        Prefs::SetString("flags", c.stored);
        std::vector<bool> expected(c.count, false);
        for (size_t i : c.set) expected[i] = true;
        EXPECT_EQ(Data::GetBoolArray("flags"), expected);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    }
}

// The count is checked before an array is built from it: negative counts and those above 65536 are
// refused, so a damaged header can't ask for a huge allocation. The 65537 row is just one past the
// longest accepted array.
TEST_F(DataTest, BrokenBooleanArraysReadEmptyWithALoggedError) {
    struct Case {
        const char* stored;
        const char* error;
    } cases[] = {
        {"AgoAAA==", "Corrupt preference file for flags"},         // shorter than its header
        {"AAAAgD8AAABAAABAQA==", "flags is not a boolean array"},  // a float array
        {"Av////8B", "Corrupt preference file for flags"},         // count -1
        {"AgEAAQAB", "Corrupt preference file for flags"},         // 65537 elements
        {"Av///38B", "Corrupt preference file for flags"},         // the largest count there is
        {"%%%%", "Corrupt preference file for flags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log->Clear();
        Prefs::SetString("flags", c.stored);
        EXPECT_TRUE(Data::GetBoolArray("flags").empty());
        EXPECT_TRUE(log->Contains(c.error));
    }
}

TEST_F(DataTest, StoredNumbersOutsideTheirRangeReadTheDefault) {
    Data::LastWeapon(WeaponID::GrenadeLauncher);
    EXPECT_EQ(Data::LastWeapon(), WeaponID::GrenadeLauncher);
    // The weapon is stored by number, so reordering the enumeration would change which weapon an
    // existing save means.
    EXPECT_EQ(Prefs::GetInt("EquipedWeapon"), 56);
    Prefs::SetInt("EquipedWeapon", 57);
    EXPECT_EQ(Data::LastWeapon(), WeaponID::Unarmed);

    Data::DifficultySelected(2);
    EXPECT_EQ(Data::DifficultySelected(), 2);
    Prefs::SetInt("DifficultySelected", 3);
    EXPECT_EQ(Data::DifficultySelected(), 0);
    // One error comes from weapon 57 and one from difficulty 3; the valid reads in between log
    // nothing.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
}

TEST(Base64Test, RoundTripsEveryRemainderLength) {
    // Lengths 0 to 6 cover every remainder of division by three at least twice, and with it no
    // padding, two signs and one sign. The byte values wrap past 255, for example 0xF0 + 3 * 7 =
    // 261 becomes 5.
    for (size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::uint8_t> bytes;
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(0xF0 + i * 7));
        std::string text = game::Base64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        auto back = game::Base64::Decode(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
    }
    // The bits split into 62, 63 and 60, which picks the standard alphabet's + and / rather than
    // the URL variant's - and _.
    EXPECT_EQ(game::Base64::Encode({0xFB, 0xFF}), "+/8=");
}

TEST(WeaponIDTest, FiftySevenNamesInOrder) {
    EXPECT_EQ(game::kWeaponIDCount, 57);
    EXPECT_EQ(game::WeaponIDName(WeaponID::Unarmed), "Unarmed");
    EXPECT_EQ(game::WeaponIDName(static_cast<WeaponID>(5)), "AK47");
    EXPECT_EQ(game::WeaponIDName(static_cast<WeaponID>(52)), "AK_47");
    EXPECT_EQ(game::WeaponIDName(static_cast<WeaponID>(56)), "GrenadeLauncher");
    for (int i = 0; i < game::kWeaponIDCount; ++i)
        EXPECT_FALSE(game::WeaponIDName(static_cast<WeaponID>(i)).empty()) << i;
    // Number 57 is one past the last weapon and must give an empty name instead of reading beyond
    // the table.
    EXPECT_TRUE(game::WeaponIDName(static_cast<WeaponID>(57)).empty());
}

}  // namespace

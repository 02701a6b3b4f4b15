/*
 * Checks how settings assets, the version code and JSON records load when their data is present,
 * absent or malformed. SettingsTest prepares the type registry and version code, then
 * MissingSettingsTest reuses it with an empty asset set to exercise the fallbacks. FileDataTest
 * writes through a FileData rooted in a temporary folder and reads back through the same object.
 * Failed loads are judged both by what they return and by the shared log, so quiet fallbacks and
 * reported errors stay distinct.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/Files.h"
#include "game/core/AdNetworkSettingsHelper.h"
#include "game/core/CoreTypes.h"
#include "game/core/FileData.h"
#include "game/core/IOSAppSettings.h"
#include "game/core/JsonArray.h"
#include "game/core/MyArray.h"
#include "game/core/ReadLoadBVC.h"
#include "game/core/StudioSettings.h"
#include "game/core/SwitcherSettings.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace {

using game::StudioSettings;

class SettingsTest : public testing_support::EngineFixture {
protected:
    // BVC is static and LoadBVC overwrites it, so a load in one test would show in the next.
    // Resetting it to "0" here keeps the missing-asset test independent of test order.
    SettingsTest() {
        game::RegisterCoreTypes(engine::TypeRegistry::Instance());
        game::ReadLoadBVC::BVC = "0";
    }
};

TEST_F(SettingsTest, ShippedAssetsLoadOnceWithTheirValues) {
    StudioSettings* studio = StudioSettings::Instance();
    ASSERT_NE(studio, nullptr);
    // The name is what separates the two cases: the fallback has an empty name but the same studio
    // value, so the enum check below would pass for either.
    EXPECT_EQ(studio->GetName(), "StudioSettings") << "the shipped asset, not the empty fallback";
    EXPECT_EQ(studio->studio, StudioSettings::Studio::A_PellandorStudio);
    EXPECT_EQ(StudioSettings::Instance(), studio);
    EXPECT_EQ(StudioSettings::Name(), "Pellandor Studio");
    EXPECT_EQ(StudioSettings::Email(), StudioSettings::ContactEmail());

    ASSERT_NE(game::IOSAppSettings::Instance(), nullptr);
    EXPECT_EQ(game::IOSAppSettings::Instance()->GetName(), "iOSAppSettings");
    EXPECT_EQ(game::IOSAppSettings::Instance()->iOSStoreID, "Insert number here");
    EXPECT_EQ(game::SwitcherSettings::Instance()->GetName(), "SwitcherSettings");

    game::ReadLoadBVC::LoadBVC();
    EXPECT_EQ(game::ReadLoadBVC::BVC, "1");
    EXPECT_TRUE(log->Contains("BVC: 1", engine::LogLevel::Info));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// The name belongs to an asset of another type. The request still yields a StudioSettings, unnamed
// and with default values, rather than null or a wrongly typed object.
TEST_F(SettingsTest, AMistypedResourceGivesAnEmptyAsset) {
    auto* asset = game::AdNetworkSettingsHelper::GetResourceInstance<StudioSettings>(
        "a", "b", "iOSAppSettings", "asset");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->GetName().empty());
    EXPECT_EQ(asset->studio, StudioSettings::Studio::A_PellandorStudio);
}

class MissingSettingsTest : public SettingsTest {
protected:
    // Built after the base fixture and before the test body, so the empty set is in place by the
    // first Instance() call.
    testing_support::TempScenes emptyAssets{{}};
};

TEST_F(MissingSettingsTest, MissingResourcesFallBackQuietlyAndStayCached) {
    StudioSettings* studio = StudioSettings::Instance();
    ASSERT_NE(studio, nullptr);
    EXPECT_TRUE(studio->GetName().empty());
    EXPECT_EQ(studio->studio, StudioSettings::Studio::A_PellandorStudio);
    EXPECT_EQ(StudioSettings::Instance(), studio);
    EXPECT_EQ(game::IOSAppSettings::Instance()->iOSStoreID, "Insert number here");
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(MissingSettingsTest, AMissingVersionCodeKeepsTheDefault) {
    game::ReadLoadBVC::LoadBVC();
    EXPECT_EQ(game::ReadLoadBVC::BVC, "0");
    EXPECT_TRUE(log->Contains("BVCText is missing"));
}

class FileDataTest : public testing_support::EngineFixture {
protected:
    testing_support::TempFolder folder;
    // Initialised from folder.path(), so folder has to stay declared above it: members are
    // constructed in declaration order.
    game::FileData files{folder.path()};
};

TEST_F(FileDataTest, RecordsRoundTripThroughNamedFiles) {
    EXPECT_EQ(files.PathFromName("scores"), folder.path() + "/scores.json");
    EXPECT_EQ(game::FileData("f", "base").FilePath(), "base/f");

    game::MyArray item;
    item.ItemId = "sword";
    item.Result = true;
    item.UnitPrice = 250;
    ASSERT_TRUE(files.Save("item", item));
    auto loaded = files.Load<game::MyArray>("item");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ItemId, "sword");
    EXPECT_TRUE(loaded->Result);
    EXPECT_EQ(loaded->UnitPrice, 250);

    // The same item twice must come back as two entries; equal records are not merged.
    ASSERT_TRUE(files.Save("items", std::vector<game::MyArray>{item, item}));
    auto list = files.LoadArray<game::MyArray>("items");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(FileDataTest, MissingCorruptAndUnsafeNamesGiveNothing) {
    EXPECT_FALSE(files.Load<game::MyArray>("absent"));
    EXPECT_FALSE(engine::Files::Exists(files.PathFromName("absent"))) << "loading creates nothing";

    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(files.PathFromName("broken")) << "{ not json";
    EXPECT_FALSE(files.Load<game::MyArray>("broken"));
    EXPECT_GT(log->Count(engine::LogLevel::Error), 0);

    for (const char* name : {"../escape", "a/b", "", "..", "c:\\d"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the message found below belongs to this round.
        log->Clear();
        EXPECT_FALSE(files.Save(name, game::MyArray{}));
        EXPECT_FALSE(files.Load<game::MyArray>(name));
        EXPECT_TRUE(log->Contains("is not a plain file name"));
    }
    EXPECT_FALSE(engine::Files::Exists(folder.path() + "/../escape.json"));
}

TEST(JsonArrayTest, AnEmptyArrayIsAnObjectWithEmptyItems) {
    std::string text = game::JsonArray::ToJson(std::vector<game::MyArray>{}, false);
    EXPECT_EQ(text, "{\"Items\":[]}");
    EXPECT_TRUE(game::JsonArray::FromJson<game::MyArray>(text).empty());
    // A bare number works as an element type too, and the space after the colon is accepted.
    auto two = game::JsonArray::FromJson<int>("{\"Items\": [4, 5]}");
    EXPECT_EQ(two, (std::vector<int>{4, 5}));
}

}  // namespace

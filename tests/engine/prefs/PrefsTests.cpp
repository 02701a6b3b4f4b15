/*
 * Checks the static Prefs front, which keeps one current store for the process. The fixture points
 * VANTREL_DATA at a temporary folder, and the tests then let the default store open by itself or
 * switch to others by folder or by handing one in.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        std::string pattern = (fs::temp_directory_path() / "vantrel-prefs-XXXXXX").string();
        root = mkdtemp(pattern.data());
        // Copied at once, because setenv may invalidate the pointer from getenv. An empty optional
        // means the variable was unset, which differs from set but empty.
        if (const char* old = getenv("VANTREL_DATA")) savedData = old;
        setenv("VANTREL_DATA", (root + "/data").c_str(), 1);
        // Drops a store left open earlier, so the next access looks up the folder under the new
        // variable.
        Prefs::Close();
    }
    ~PrefsTest() override {
        // Closing comes first, while the store's folder still exists.
        Prefs::Close();
        if (savedData)
            setenv("VANTREL_DATA", savedData->c_str(), 1);
        else
            unsetenv("VANTREL_DATA");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string root;
    std::optional<std::string> savedData;
};

TEST_F(PrefsTest, DefaultStoreOpensLazilyInThePersistentDataFolder) {
    Prefs::SetInt("Currency", 250);
    Prefs::SetFloat("Volume", 0.75f);
    Prefs::SetString("Player", "Ann");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(root + "/data/prefs.sqlite"));

    // Forces the reads below to reopen the store from disk.
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("Currency"), 250);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("Player"), "Ann");
    Prefs::DeleteKey("Player");
    EXPECT_FALSE(Prefs::HasKey("Player"));
}

TEST_F(PrefsTest, OpenSwitchesStoresAndDropsWhatWasNotSaved) {
    Prefs::Open(root + "/a");
    Prefs::SetInt("k", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("k", 2);

    Prefs::Open(root + "/b");
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetInt("k", 3);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("k"));

    Prefs::Open(root + "/a");
    EXPECT_EQ(Prefs::GetInt("k"), 1);

    Prefs::UseStore(engine::PrefsStore::Open(root + "/b"));
    // The 3 set in this folder was wiped and never saved, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::Store().FilePath(), root + "/b/prefs.sqlite");
}

}  // namespace

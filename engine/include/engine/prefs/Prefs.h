#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

/// The game's preferences. Calls go to one current store, opened on first use in
/// Files::PersistentDataPath(). Changes reach the disk only through Save. Main thread only.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    /// Makes the store in `folder` current. The previous store is closed; what it had not saved is
    /// dropped, as a crash would.
    static void Open(const std::string& folder);
    /// Makes `store` current (null: as Close).
    static void UseStore(std::unique_ptr<PrefsStore> store);
    /// Closes the current store without saving; the next call opens the default one again.
    static void Close();
    /// The current store, opening the default one when there is none.
    static PrefsStore& Store();
};

}  // namespace engine

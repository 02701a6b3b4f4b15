/*
 * Forwards preference calls to a single PrefsStore shared by the whole process. Store() opens it
 * under the persistent data path on first use, so no set-up call is needed; Open and UseStore put
 * another store in its place.
 */
#include "engine/prefs/Prefs.h"

#include "engine/resources/Files.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
}  // namespace

PrefsStore& Prefs::Store() {
    auto& store = Current();
    if (!store) store = PrefsStore::Open(Files::PersistentDataPath());
    // The reference holds only until Open, UseStore or Close replaces the store.
    return *store;
}

void Prefs::Open(const std::string& folder) {
    // Close first: the new store may be the same file.
    Current().reset();
    Current() = PrefsStore::Open(folder);
}

// Takes ownership and destroys the previous store. After a null pointer the next access opens the
// default one.
void Prefs::UseStore(std::unique_ptr<PrefsStore> store) { Current() = std::move(store); }
// Does not save: changes since the last Save are dropped.
void Prefs::Close() { Current().reset(); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::Save() { return Store().Save(); }

}  // namespace engine

/*
 * Keeps a weapon's attachment models in step with their stored flags, so that a shown higher level
 * hides the lower ones of the same slot. Initialize loads the flags and then evaluates the bought
 * entries; SetAttachment changes, stores and re-evaluates them later. Both go through Evaluate,
 * which judges by the models' current active state, so the order of its steps matters. The codec
 * at the end reads and writes the weapon identifier and the list as JSON.
 */
#include "game/weapons/WeaponAttachmentManager.h"

namespace game {

void WeaponAttachmentManager::Save() const {
    for (const auto& a : attachment) a.Save(id);
}

void WeaponAttachmentManager::Load() {
    for (auto& a : attachment) a.Load(id);
}

// Shows the entry if it is switched on and no higher level of its slot is showing, then revisits
// the lower levels. The entry's own model must be set first, because the lower levels test it.
// With two levels both on, showing 2 hides 1; switching 2 off brings 1 back.
void WeaponAttachmentManager::Evaluate(const WeaponAttachment& a) {
    a.SetActive(a.on && !GreaterActiveOfType(a._upgradeID, a._type));
    ActivePreviousOfType(a._upgradeID, false, a._type);
}

// Flags must be loaded before the first evaluation, which reads `on`. Entries not bought get no
// turn of their own, but a bought higher level of the slot can still show or hide them.
void WeaponAttachmentManager::Initialize() {
    Load();
    for (int slot = static_cast<int>(WeaponAttachType::None); slot <= static_cast<int>(WeaponAttachType::Other);
         ++slot) {
        for (auto& a : attachment)
            if (static_cast<int>(a._type) == slot && a.unlocked) Evaluate(a);
    }
}

void WeaponAttachmentManager::SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on) {
    for (auto& a : attachment) {
        // The loop goes on after a match: entries in several slots may share one level, and all of
        // them take the new flags.
        if (a._upgradeID != upgradeID) continue;
        a.Set(unlocked, on);
        a.Save(id);
        if (unlocked) Evaluate(a);
    }
}

// The pointer refers to the list's own element, so it goes stale once the codec's Read rebuilds
// the list.
WeaponAttachment* WeaponAttachmentManager::Get(int index) {
    if (index < 0 || index >= static_cast<int>(attachment.size())) return nullptr;
    return &attachment[static_cast<size_t>(index)];
}

std::vector<WeaponAttachment*> WeaponAttachmentManager::Get(WeaponAttachType type) {
    std::vector<WeaponAttachment*> out;
    for (auto& a : attachment)
        if (a._type == type) out.push_back(&a);
    return out;
}

std::vector<WeaponAttachment*> WeaponAttachmentManager::Get(WeaponUpgradeID upgradeID) {
    std::vector<WeaponAttachment*> out;
    for (auto& a : attachment)
        if (a._upgradeID == upgradeID) out.push_back(&a);
    return out;
}

WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponUpgradeID upgradeID) {
    for (auto& a : attachment)
        if (a._upgradeID == upgradeID) return &a;
    return nullptr;
}

WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponAttachType type) {
    for (auto& a : attachment)
        if (a._type == type) return &a;
    return nullptr;
}

// Goes by the flags, not by what is visible: the entry returned may have its model hidden behind a
// higher level.
WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponUpgradeID upgradeID) {
    for (auto& a : attachment)
        if (a._upgradeID == upgradeID && a.unlocked && a.on) return &a;
    return nullptr;
}

WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponAttachType type) {
    for (auto& a : attachment)
        if (a._type == type && a.unlocked && a.on) return &a;
    return nullptr;
}

// The comparison is strict, so an entry never blocks itself or another of equal level. A higher
// level without a model does not count as showing and leaves the lower ones visible.
bool WeaponAttachmentManager::GreaterActiveOfType(WeaponUpgradeID level, WeaponAttachType type) const {
    for (const auto& a : attachment)
        if (a._type == type && a._upgradeID > level && a.on && a.activeSelf()) return true;
    return false;
}

void WeaponAttachmentManager::ActivePreviousOfType(WeaponUpgradeID level, bool, WeaponAttachType type) {
    for (auto& a : attachment)
        if (a._type == type && a._upgradeID < level) a.SetActive(a.on && !GreaterActiveOfType(a._upgradeID, type));
}

}  // namespace game

namespace engine {

namespace {
// An absent key succeeds and keeps the value already in `out`; a name that matches no enumerator
// ends in the error below.
template <typename E>
bool ReadEnum(const nlohmann::json& j, const char* key, E& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_number_integer()) {
        out = static_cast<E>(it->get<int>());
        return true;
    }
    if (it->is_string()) {
        if (auto v = EnumFromName<E>(it->get<std::string>())) {
            out = *v;
            return true;
        }
    }
    error = std::string(key) + ": expected an enumeration name or number";
    return false;
}

// Absent keys keep their value, as in ReadEnum, but numbers are refused: 1 in place of true is an
// error.
bool ReadBool(const nlohmann::json& j, const char* key, bool& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) {
        error = std::string(key) + ": expected a bool";
        return false;
    }
    out = it->get<bool>();
    return true;
}
}  // namespace

// Without an "attachment" key the present list stays; with one it is replaced. A failure returns
// at once, leaving the identifier and the entries read so far in `out`.
bool FieldCodec<game::WeaponAttachmentManager>::Read(const nlohmann::json& j, game::WeaponAttachmentManager& out,
                                                     LoadContext& ctx, std::string& error) {
    if (!j.is_object()) {
        error = "expected WeaponAttachmentManager as an object";
        return false;
    }
    if (!ReadEnum(j, "id", out.id, error)) return false;
    auto list = j.find("attachment");
    if (list == j.end()) return true;
    if (!list->is_array()) {
        error = "attachment: expected an array";
        return false;
    }
    // Deferred reference fixups hold element addresses: size the list once.
    out.attachment.clear();
    out.attachment.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        game::WeaponAttachment& a = out.attachment[i];
        std::string err;
        bool ok = e.is_object();
        if (!ok) err = "expected an object";
        // The chain stops at the first failing field, so `err` names that one. A non-boolean "on"
        // in the third entry gives "attachment 2: on: expected a bool".
        ok = ok && ReadEnum(e, "_upgradeID", a._upgradeID, err) && ReadEnum(e, "_type", a._type, err) &&
             ReadBool(e, "unlocked", a.unlocked, err) && ReadBool(e, "on", a.on, err);
        if (ok)
            if (auto model = e.find("_gameObject"); model != e.end())
                ok = FieldCodec<Ref<GameObject>>::Read(*model, a._gameObject, ctx, err);
        if (!ok) {
            error = "attachment " + std::to_string(i) + ": " + err;
            return false;
        }
    }
    return true;
}

// The list is written even when empty, so reading it back clears the target's entries instead of
// keeping them.
void FieldCodec<game::WeaponAttachmentManager>::Write(nlohmann::json& j, const game::WeaponAttachmentManager& in) {
    j = nlohmann::json::object();
    FieldCodec<game::WeaponID>::Write(j["id"], in.id);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& a : in.attachment) {
        nlohmann::json e;
        FieldCodec<game::WeaponUpgradeID>::Write(e["_upgradeID"], a._upgradeID);
        FieldCodec<game::WeaponAttachType>::Write(e["_type"], a._type);
        e["unlocked"] = a.unlocked;
        e["on"] = a.on;
        FieldCodec<Ref<GameObject>>::Write(e["_gameObject"], a._gameObject);
        list.push_back(e);
    }
    j["attachment"] = list;
}

}  // namespace engine

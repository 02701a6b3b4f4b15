#pragma once
#include <string>
#include <vector>

#include "engine/reflect/FieldCodec.h"
#include "game/weapons/WeaponAttachment.h"

namespace game {

/// The attachment list of one weapon: which upgrade models are bought and switched on, and which
/// of them are shown. Within a slot only the highest switched-on level shows, provided the slot's
/// attachments are authored in ascending level order.
class WeaponAttachmentManager {
public:
    WeaponID id = WeaponID::Unarmed;
    /// In authored order.
    std::vector<WeaponAttachment> attachment;

    std::vector<WeaponAttachment>& Attachment() { return attachment; }

    void Set(WeaponID value) { id = value; }
    void Save() const;
    void Load();
    /// Loads, then fixes which models are shown.
    void Initialize();
    /// Sets both flags of every attachment of that level, saves them and, when unlocked, fixes the
    /// shown models of its slot.
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlocked, bool on);

    /// The attachment at that index, or nullptr outside the list.
    WeaponAttachment* Get(int index);
    std::vector<WeaponAttachment*> Get(WeaponAttachType type);
    std::vector<WeaponAttachment*> Get(WeaponUpgradeID upgradeID);
    WeaponAttachment* GetFirst(WeaponUpgradeID upgradeID);
    WeaponAttachment* GetFirst(WeaponAttachType type);
    /// The first match that is both unlocked and on.
    WeaponAttachment* GetFirstEnable(WeaponUpgradeID upgradeID);
    WeaponAttachment* GetFirstEnable(WeaponAttachType type);

    /// Some attachment of the slot above level `id` is on and shown.
    bool GreaterActiveOfType(WeaponUpgradeID level, WeaponAttachType type) const;
    /// Re-evaluates every attachment of the slot below level `id`; `active` is not used.
    void ActivePreviousOfType(WeaponUpgradeID level, bool active, WeaponAttachType type);

private:
    /// Shows `a` when it is on and nothing higher of its slot shows, then re-evaluates the levels
    /// below it.
    void Evaluate(const WeaponAttachment& a);
};

}  // namespace game

/// Scene data: {"id": …, "attachment": [{"_upgradeID": 1, "_type": 2, "unlocked": false, "on": false,
/// "_gameObject": <reference>}, …]}.
template <>
struct engine::FieldCodec<game::WeaponAttachmentManager> {
    static std::string Kind() { return "WeaponAttachmentManager"; }
    static bool Read(const nlohmann::json& j, game::WeaponAttachmentManager& out, LoadContext& ctx,
                     std::string& error);
    static void Write(nlohmann::json& j, const game::WeaponAttachmentManager& in);
};

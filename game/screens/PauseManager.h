#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"
#include "game/core/OtherGamesButtonObj.h"
#include "game/core/RecordFieldCodec.h"
#include "game/enemies/base/RecordCodec.h"
#include "game/screens/UIWeaponReward.h"

namespace game {

class PlayerWeapons;
class Weapon;

/// One slot of the pause popup's weapon rack.
struct WeaponSelectionObj {
    static constexpr const char* kKind = "weapon rack slot";
    engine::Ref<engine::Image> WeaponImg;
    engine::Ref<engine::Text> WeaponAmmo;
    static auto Fields() {
        return std::make_tuple(std::pair{"WeaponImg", &WeaponSelectionObj::WeaponImg},
                               std::pair{"WeaponAmmo", &WeaponSelectionObj::WeaponAmmo});
    }
};

/// The pause popup: the mission goal with its reward, the clock and enemy count, a rack of the
/// player's weapons, restart, menu and one cross-promotion entry. Shown whenever its object is
/// enabled; a back-key popup. The weapon left in the middle of the rack is taken on resume.
class PauseManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(PauseManager, engine::MonoBehaviour)

    engine::Ref<engine::Text> m_TimeText, m_EnemyText, m_MissionText;
    engine::Ref<engine::Image> m_MissionRewardImage;
    engine::Ref<engine::Text> m_WeaponName;
    engine::Ref<engine::Text> m_OtherGameNameField;
    engine::Ref<engine::Image> m_OtherGameSpriteField;
    std::vector<OtherGamesButtonObj> m_OtherGames;
    WeaponSelectionObj LeftWeapon, MidWeapon, RightWeapon;
    /// True while shown.
    bool opened = false;
    /// Set by the two closing actions that resume play.
    bool bClosing = false;
    int m_OtherGameIndex = 0;
    /// The scene's one inventory when unset.
    engine::Ref<PlayerWeapons> playerWeapons;
    /// Rack positions in the three slots; -1 is none.
    int indexLeft = -1, indexCenter = -1, indexRight = -1;
    /// The rack: the player's usable weapons.
    std::vector<engine::Ref<Weapon>> weapons;
    UIWeaponReward weaponReward;

    void LeftWeaponButton();
    void RightWeaponButton();
    void RestartLevel();
    void ReturnToMenu();
    void ClosePauseCanvas();
    void OpenOtherGameLink();
    void RemovePopup() override { ClosePauseCanvas(); }

    static void Describe(engine::TypeBuilder<PauseManager>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowMission();
    void ShowOtherGame();
    void CleanRack();
    void BuildRack();
    void FillSides();
    void Redraw();
    void Fill(WeaponSelectionObj& slot, int index);
};

}  // namespace game

template <>
struct engine::FieldCodec<game::OtherGamesButtonObj> : game::RecordFieldCodec<game::OtherGamesButtonObj> {};
template <>
struct engine::FieldCodec<game::WeaponSelectionObj> : game::RecordCodec<game::WeaponSelectionObj> {};

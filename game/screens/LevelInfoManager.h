#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

class PlayerWeaponSettings;

/// The mission panel of a level-select map: the level's name, its enemies, the time to beat for
/// the permanent weapon and whether the level can be started.
class LevelInfoManager : public engine::MonoBehaviour {
    VANTREL_TYPE(LevelInfoManager, engine::MonoBehaviour)

    engine::Ref<PlayerWeaponSettings> playerWeaponSettings;
    engine::Ref<engine::Text> levelNameTxt, missionDescriptionTxt, permanentWeaponTxt;
    std::vector<std::string> levelsNameList;
    engine::Ref<engine::Image> permanentWeaponImg;
    std::vector<engine::Ref<engine::Sprite>> lockedWeaponsSprites, unlockedWeaponsSprites;
    engine::Ref<engine::GameObject> difficulty, nextBtn;
    bool isSecondScreen = false;
    int level = 0;

    /// Fills the panel for platform `platform` (1 to 6); a locked level hides its start controls.
    void SetInfo(int platform, bool isLocked);

    static void Describe(engine::TypeBuilder<LevelInfoManager>& t);
};

}  // namespace game

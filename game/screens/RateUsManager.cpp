#include "game/screens/RateUsManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/core/SceneManagement.h"

namespace game {

void RateUsManager::OnEnable() { BackButton::AddPopup(this); }

void RateUsManager::OnDisable() { BackButton::RemovePopup(this); }

void RateUsManager::Close() {
    gameObject()->SetActive(false);
    int lastUnlocked = engine::Prefs::GetInt("lastUnlockedLevel", 0);
    std::string name = SceneManagement::Name();
    bool secondMap = name.find("LevelExt") != std::string::npos || lastUnlocked > 6 ||
                     name.find("Level6") != std::string::npos;
    SceneManagement::Load(secondMap ? "LevelSelect1" : "LevelSelect");
    engine::Transform* root = transform()->root();
    if (root->childCount() > 0) root->GetChild(0)->gameObject()->SetActive(false);
}

}  // namespace game

#include "game/online/AllLeaderboardsManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"

namespace game {

void AllLeaderboardsManager::Start() { _ALM = engine::Ref<AllLeaderboardsManager>(this); }

void AllLeaderboardsManager::OnEnable() { BackButton::AddPopup(this); }

void AllLeaderboardsManager::OnDisable() { BackButton::RemovePopup(this); }

void AllLeaderboardsManager::OpenAllLeaderboard() { gameObject()->SetActive(true); }

void AllLeaderboardsManager::CloseAllLeaderboard() { gameObject()->SetActive(false); }

}  // namespace game

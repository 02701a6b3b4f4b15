/*
 * Logs the device in to the backend by its unique identifier on start and writes the outcome to
 * the log, a failure only as a warning.
 */
#include "game/online/PlayfabManager.h"

#include "engine/core/Log.h"
#include "engine/system/SystemInfo.h"
#include "game/online/BackendClient.h"

namespace game {

void PlayfabManager::Start() {
    BackendClient::Instance().LoginWithCustomId(
        engine::SystemInfo::deviceUniqueIdentifier(), true, this,
        [this](const BackendClient::Json&) { engine::Log::Info("Successfull login", this); },
        [this](const std::string& error) { engine::Log::Warning(error, this); });
}

}  // namespace game

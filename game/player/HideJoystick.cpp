/*
 * Finds the parts of the stick by object name at Start, then switches them off when hideJoystick
 * is set and the scene's name contains "Sniper". Disabling the component switches them back on,
 * restores raycasts on the stick's area and writes the first level's time target.
 */
#include "game/player/HideJoystick.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "game/core/SceneManagement.h"
#include "game/player/ILevelTimes.h"

namespace game {

// Walks all loaded objects and logs every search, so it suits Start rather than a per-frame call.
engine::GameObject* HideJoystick::FindObject(const std::string& name) {
    auto all = engine::FindObjectsOfType<engine::GameObject>(true);
    engine::Log::Info(engine::Fmt::Format("Number of objects: {0}", static_cast<int>(all.size())), this);
    for (engine::GameObject* g : all) {
        if (g->name == name) {
            engine::Log::Info(engine::Fmt::Format("{0} found", name), this);
            return g;
        }
    }
    engine::Log::Info(engine::Fmt::Format("{0} not found", name), this);
    return nullptr;
}

void HideJoystick::SetStickActive(bool active) {
    for (auto& part : joystick)
        if (engine::GameObject* g = part.Alive()) g->SetActive(active);
}

void HideJoystick::Start() {
    joystick[0] = FindObject("joystick_top_a");
    joystick[1] = FindObject("joystick_bottom");
    engine::GameObject* area = FindObject("joystick_area");
    joystickArea = area ? area->GetComponentDerived<engine::Image>() : nullptr;

    // In other scenes, or without the flag, this call actively turns the stick on.
    SetStickActive(!(hideJoystick && SceneManagement::Name().find("Sniper") != std::string::npos));
    // Raycasts on the area go off in every scene, whatever hideJoystick says, until OnDisable.
    if (engine::Image* image = joystickArea.Alive()) image->raycastTarget = false;
    timeLevelManager.Set(engine::FindObjectOfType<ILevelTimes>());
}

void HideJoystick::OnDisable() {
    SetStickActive(true);
    if (engine::Image* image = joystickArea.Alive()) image->raycastTarget = true;
    ILevelTimes* times = timeLevelManager.get();
    // Covers a disable with no manager held from Start, by searching the scene once more.
    if (!times) times = engine::FindObjectOfType<ILevelTimes>();
    if (!times) {
        engine::Log::Error(
            "HideJoystick: no level time targets in the scene; the first level's target is not set", this);
        return;
    }
    if (!times->SetTimeToBeat(0, 4, 40))
        engine::Log::Error("HideJoystick: the level time targets have no first slot", this);
}

}  // namespace game

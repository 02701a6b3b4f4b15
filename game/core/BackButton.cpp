#include "game/core/BackButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"

namespace game {

namespace {
// Screens of the flow layer, reached by class name and method name so this layer does not depend
// on theirs.
constexpr const char* kTutorialManager = "TutorialManager";
constexpr const char* kWeaponUpgradeScreen = "UIWeaponUpgradeScreen";

bool CallOnService(const char* typeName, const char* method) {
    engine::Component* service = Locator::GetByTypeName(typeName);
    if (!service) return false;
    if (!engine::Engine::CallMethod(*service, method, engine::Value())) {
        engine::Log::Error(std::string(typeName) + " has no method " + method, service);
        return false;
    }
    return true;
}
}  // namespace

std::vector<BackButton::Entry>& BackButton::Stack() {
    static std::vector<Entry> popups;
    return popups;
}

void BackButton::DropReleased() {
    // Popups leave when disabled; only an engine torn down without disabling leaves such entries.
    std::erase_if(Stack(), [](const Entry& e) { return e.owner.Control() && !e.owner.get(); });
}

void BackButton::AddPopup(IPopup* popup) {
    DropReleased();
    if (!popup) return;
    Stack().push_back({popup, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(popup))});
}

void BackButton::RemovePopup(IPopup* popup) {
    DropReleased();
    auto& stack = Stack();
    auto it = std::find_if(stack.begin(), stack.end(), [&](const Entry& e) { return e.popup == popup; });
    if (it != stack.end()) stack.erase(it);
}

IPopup* BackButton::TopPopup() {
    DropReleased();
    return Stack().empty() ? nullptr : Stack().back().popup;
}

int BackButton::Count() {
    DropReleased();
    return static_cast<int>(Stack().size());
}

void BackButton::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Press();
}

void BackButton::Press() {
    if (IPopup* top = TopPopup()) {
        top->RemovePopup();
        return;
    }
    // Levels 7 to 12 go back to the first map as well.
    if (SceneManagement::IsLevel()) {
        SceneManagement::Load("LevelSelect");
        return;
    }
    std::string name = SceneManagement::Name();
    if (name == "Menu") {
        engine::Application::Quit();
    } else if (name == "Tutorial") {
        CallOnService(kTutorialManager, "SkipWithBackButton");
        SceneManagement::Load("Menu");
    } else if (name == "LevelSelect") {
        SceneManagement::Load("Menu");
    } else if (name == "WeaponUpgrade") {
        // Closing the shop loads the menu itself; load directly only when there is no shop screen.
        if (!CallOnService(kWeaponUpgradeScreen, "Close")) SceneManagement::Load("Menu");
    }
}

}  // namespace game

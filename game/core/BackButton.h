#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/IPopup.h"

namespace engine {
class Object;
}

namespace game {

/// The Android back key. Open popups form a stack in the order they opened; the back key closes
/// the top one, and with none open it navigates by the active scene.
class BackButton {
public:
    static void AddPopup(IPopup* popup);
    /// Removes the first occurrence; nothing when absent.
    static void RemovePopup(IPopup* popup);
    /// The popup added last; nullptr when the stack is empty.
    static IPopup* TopPopup();
    static int Count();

    /// Presses back on the frame the escape key (the Android back key) is released.
    static void Update();
    static void Press();

private:
    struct Entry {
        IPopup* popup = nullptr;
        /// Set when the popup is an engine object, so a popup whose memory is gone is never called.
        engine::Ref<engine::Object> owner;
    };
    static std::vector<Entry>& Stack();
    static void DropReleased();
};

}  // namespace game

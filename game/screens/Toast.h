#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// One toast object: its message label.
class ToastUI : public engine::MonoBehaviour {
    VANTREL_TYPE(ToastUI, engine::MonoBehaviour)

    engine::Ref<engine::Text> _infoMessage;

    void infoMessage(const std::string& text) {
        if (engine::Text* label = _infoMessage.Alive()) label->text = text;
    }

    static void Describe(engine::TypeBuilder<ToastUI>& t) { t.Field("_infoMessage", &ToastUI::_infoMessage); }
};

/// The short toast (type 0) and the popup message (type 1).
class ToastUIController : public engine::MonoBehaviour {
    VANTREL_TYPE(ToastUIController, engine::MonoBehaviour)

    engine::Ref<ToastUI> toastUI;
    engine::Ref<ToastUI> PopUpUI;

    /// Type 0 shows the toast, type 1 the popup message; any other type is only logged. The
    /// shown object hides itself.
    void ShowPopup(const std::string& infoMessage, int popupType);

    static void Describe(engine::TypeBuilder<ToastUIController>& t) {
        t.Field("toastUI", &ToastUIController::toastUI).Field("PopUpUI", &ToastUIController::PopUpUI);
    }
};

/// The device toast the online code raises; the last one created is the instance.
class Toast : public engine::MonoBehaviour {
    VANTREL_TYPE(Toast, engine::MonoBehaviour)

    static inline engine::Ref<Toast> Instance;
    engine::Ref<ToastUIController> ToastUIController_;

    void ShowAndroidToastMessage(const std::string& message, int popupType);

    static void Describe(engine::TypeBuilder<Toast>& t) { t.Field("ToastUIController", &Toast::ToastUIController_); }

private:
    // A level's own copy of the interface root removes itself when the first one lives; its toast
    // must not take over from the live one.
    void Awake() override {
        if (!IsDestroyed()) Instance = engine::Ref<Toast>(this);
    }
};

}  // namespace game

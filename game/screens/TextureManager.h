/*
 * Holds references to textures and buttons that are assigned through reflection. TextureManager
 * also makes itself the shared Instance in Awake and outlives scene changes, while ToggleUIButton
 * has no logic beyond its field description.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A persistent holder of button textures; the first copy wins, later copies remove their object.
class TextureManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TextureManager, engine::MonoBehaviour)

    static inline engine::Ref<TextureManager> Instance;
    std::vector<engine::Ref<engine::Texture>> m_DeathScriptTextureButtons;
    std::vector<engine::Ref<engine::Texture>> m_LevelWonTextureButtons;

    static void Describe(engine::TypeBuilder<TextureManager>& t) {
        t.Field("m_DeathScriptTextureButtons", &TextureManager::m_DeathScriptTextureButtons)
            .Field("m_LevelWonTextureButtons", &TextureManager::m_LevelWonTextureButtons);
    }

private:
    void Awake() override {
        if (Instance) {
            engine::Object::Destroy(gameObject());
            // Leaving here keeps a duplicate from replacing Instance or being marked persistent
            // while it waits to be destroyed.
            return;
        }
        Instance = engine::Ref<TextureManager>(this);
        // The whole object survives the load, not just this component, so returning to a scene
        // with its own copy finds Instance already set.
        engine::Object::DontDestroyOnLoad(gameObject());
    }
};

/// A plain holder of scene buttons.
class ToggleUIButton : public engine::MonoBehaviour {
    VANTREL_TYPE(ToggleUIButton, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::GameObject>> m_Buttons;

    static void Describe(engine::TypeBuilder<ToggleUIButton>& t) { t.Field("m_Buttons", &ToggleUIButton::m_Buttons); }
};

}  // namespace game

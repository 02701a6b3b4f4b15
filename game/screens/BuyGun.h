#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

/// A clickable gun model that shows its price, or "Owned", above itself and is bought with gold
/// when clicked. Ownership is stored under the model's name.
class BuyGun : public engine::MonoBehaviour {
    VANTREL_TYPE(BuyGun, engine::MonoBehaviour)

    static inline const std::string kCurrency = "Currency";

    /// Gold.
    int gunCost = 0;
    /// The model's name, also its preference key.
    std::string gunName;
    /// The label's text and its shadow.
    engine::GUIStyle GunNameStyle, GunBGStyle;
    engine::Ref<engine::GameObject> currentObject;
    /// World units: where the label floats relative to the model.
    float offsetx = 0.0f, offsety = 0.0f;
    /// x and y follow `offsetx` and `offsety` on every pass; z comes from the scene.
    engine::Vector3 offset;
    engine::Ref<engine::AudioClip> GunClicked, CashRegister, FailSound;
    bool isPurchased = false;
    std::string gunInfo;

    static void Describe(engine::TypeBuilder<BuyGun>& t);

protected:
    void OnGUI() override;

private:
    void Start() override;
    void OnMouseDown() override;
    void Play(const engine::Ref<engine::AudioClip>& clip);

    LogOnce missing;
};

}  // namespace game

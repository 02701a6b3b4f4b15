/*
 * Holds references to the HUD widgets and exposes them through accessors and the IGameplayHud
 * interface. The widgets in Normal and Controls are nested records: each struct lists its fields
 * in Fields() and has a FieldCodec specialisation at the end of the file, so the class can
 * describe each struct as one field. The accessors give nullptr when a widget is unset or gone, so
 * callers must check the result.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/base/RecordCodec.h"
#include "game/player/IGameplayHud.h"
#include "game/player/Joystick.h"
#include "game/player/UIButton.h"

namespace game {

/// The HUD holder: scene widgets that the player, weapons, level end and screens fill, the two
/// weapon-switch buttons and the group switch of the HUD popups.
class UIGamePlay : public engine::MonoBehaviour, public IGameplayHud {
    VANTREL_TYPE(UIGamePlay, engine::MonoBehaviour)

    /// The aiming and pick-up group.
    struct Normal {
        static constexpr const char* kKind = "gameplay normal group";
        engine::Ref<engine::GameObject> cubePanel;
        engine::Ref<engine::Image> crosshairs;
        engine::Ref<engine::Image> tapIcon;
        engine::Ref<engine::Text> tapLabel;
        /// The tap icon's pictures: pick up, swap weapon, nothing to pick up.
        engine::Ref<engine::Sprite> tapSprite;
        engine::Ref<engine::Sprite> swapSprite;
        engine::Ref<engine::Sprite> noPickupSprite;
        // The record's fields as pairs of name and member pointer; a reference added to the struct
        // must be added here too to be part of them.
        static auto Fields() {
            return std::make_tuple(std::pair{"cubePanel", &Normal::cubePanel}, std::pair{"crosshairs", &Normal::crosshairs},
                                   std::pair{"tapIcon", &Normal::tapIcon}, std::pair{"tapLabel", &Normal::tapLabel},
                                   std::pair{"tapSprite", &Normal::tapSprite}, std::pair{"swapSprite", &Normal::swapSprite},
                                   std::pair{"noPickupSprite", &Normal::noPickupSprite});
        }
    };
    /// The control group.
    struct Controls {
        static constexpr const char* kKind = "gameplay control group";
        engine::Ref<engine::GameObject> firePanel;
        engine::Ref<engine::Image> fireButtonImage;
        engine::Ref<Joystick> joystick;
        engine::Ref<engine::GameObject> pauseButtonGameObject;
        static auto Fields() {
            return std::make_tuple(std::pair{"firePanel", &Controls::firePanel},
                                   std::pair{"fireButtonImage", &Controls::fireButtonImage},
                                   std::pair{"joystick", &Controls::joystick},
                                   std::pair{"pauseButtonGameObject", &Controls::pauseButtonGameObject});
        }
    };

    /// Shown for 0.3 s after a hit.
    engine::Ref<engine::GameObject> crosshairsHit;
    /// Buttons the wave mode hides and restores.
    engine::Ref<engine::GameObject> runButton, staminaButton, jumputton, zoomButton1, zoomButton2, weaponswap1,
        weaponswap2;
    // Read when the component is enabled; a button assigned later is not listened to until the
    // next enable.
    engine::Ref<UIButton> prevButton, nextButton;
    /// HUD popups switched as one group.
    std::vector<engine::Ref<engine::GameObject>> popup;
    Normal _normal;
    Controls _controls;

    // Returns a copy: assigning to its members leaves the holder unchanged, though the references
    // still lead to the same widgets.
    Normal normal() const { return _normal; }
    Controls controls() const { return _controls; }
    // The reference is resolved on each call, so the pointer is meant for immediate use and should
    // not be kept across frames.
    engine::GameObject* cubePanel() const { return _normal.cubePanel.Alive(); }
    engine::Image* crosshairs() const { return _normal.crosshairs.Alive(); }
    engine::Image* tapIcon() const { return _normal.tapIcon.Alive(); }
    engine::Text* tapLabel() const { return _normal.tapLabel.Alive(); }
    engine::Sprite* tapSprite() const { return _normal.tapSprite.Alive(); }
    engine::Sprite* sawpSprite() const { return _normal.swapSprite.Alive(); }
    engine::Sprite* noPickupSprite() const { return _normal.noPickupSprite.Alive(); }
    Joystick* joystick() const { return _controls.joystick.Alive(); }
    engine::GameObject* firePanel() const { return _controls.firePanel.Alive(); }
    engine::Image* fireButtonImage() const { return _controls.fireButtonImage.Alive(); }
    engine::GameObject* pauseButtonGameObject() const { return _controls.pauseButtonGameObject.Alive(); }

    void SwitchNextWeapon();
    void SwitchPreviousWeapon();
    void ActiveAllPopups(bool value);

    Joystick* GetJoystick() override { return joystick(); }
    // Unlike TapIcon(), which gives the Image, this and TapLabel() give the object that carries
    // the widget.
    engine::GameObject* Crosshairs() override;
    engine::Image* TapIcon() override { return tapIcon(); }
    engine::GameObject* TapLabel() override;
    engine::Sprite* TapSprite() override { return tapSprite(); }
    engine::Sprite* SwapSprite() override { return sawpSprite(); }
    engine::GameObject* CrosshairsHit() override { return crosshairsHit.Alive(); }

    static void Describe(engine::TypeBuilder<UIGamePlay>& t);

private:
    void OnEnable() override;
    void OnDisable() override;

    // Meaningful only together with boundNext and boundPrev: an id is removed from the button it
    // was obtained from.
    int nextHandler = 0, prevHandler = 0;
    engine::Ref<UIButton> boundNext, boundPrev;
};

}  // namespace game

// Placed after the class, whose nested types cannot be named before it is defined. Both
// specialisations must also be visible before the codec is first used for these types.
template <>
struct engine::FieldCodec<game::UIGamePlay::Normal> : game::RecordCodec<game::UIGamePlay::Normal> {};
template <>
struct engine::FieldCodec<game::UIGamePlay::Controls> : game::RecordCodec<game::UIGamePlay::Controls> {};

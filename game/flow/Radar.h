#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

/// The older radar, drawn with the immediate-mode GUI: objects with the listed tags around the
/// player in a square on screen.
class Radar : public engine::MonoBehaviour {
    VANTREL_TYPE(Radar, engine::MonoBehaviour)

    enum class Alignment {
        None = 0,
        LeftTop = 1,
        RightTop = 2,
        LeftBot = 3,
        RightBot = 4,
        MiddleTop = 5,
        MiddleBot = 6
    };

    /// Top-left corner on screen, pixels (y downward).
    engine::Vector2 inposition;
    /// Side length, pixels.
    float Size = 0.0f;
    /// Range in world units.
    float Distance = 100.0f;
    /// One picture per entry of EnemyTag.
    std::vector<engine::Ref<engine::Texture>> Navtexture;
    std::vector<std::string> EnemyTag;
    engine::Ref<engine::Texture> NavCompass, NavBG;
    engine::Vector2 PositionOffset;
    Alignment PositionAlignment = Alignment::None;
    /// World units per pixel; 0 or less is read as 1.
    float Scale = 1.0f;
    float ScaleIndicator = 1.0f;
    bool MapRotation = false;
    /// The radar's own object while unset.
    engine::Ref<engine::GameObject> Player;
    bool Show = true;
    engine::Color ColorMult = engine::Color::white();

    /// A world position on screen; (0, 0) without a player.
    engine::Vector2 ConvertToNavPosition(const engine::Vector3& worldPosition) const;
    void DrawNav(const std::vector<engine::GameObject*>& objects, engine::Texture* texture);

    static void Describe(engine::TypeBuilder<Radar>& t);

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::Radar::Alignment, {0, "None"}, {1, "LeftTop"}, {2, "RightTop"}, {3, "LeftBot"},
                   {4, "RightBot"}, {5, "MiddleTop"}, {6, "MiddleBot"})

#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/JsonRecord.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/StudioSettings.h"
#include "game/enemies/base/RecordCodec.h"

namespace game {

/// The splash of the first scene: the configured studio's logo, then "Menu" after a short delay.
class LogoChangerScript : public engine::MonoBehaviour {
    VANTREL_TYPE(LogoChangerScript, engine::MonoBehaviour)

    /// One studio's logo and background colour.
    struct Content {
        static constexpr const char* kKind = "splash content";
        std::string name;
        StudioSettings::Studio studio = StudioSettings::Studio::A_PellandorStudio;
        engine::Ref<engine::Sprite> _sprite;
        engine::Color _color = engine::Color::black();

        const std::string& Name() const { return name; }
        StudioSettings::Studio Studio() const { return studio; }
        engine::Sprite* sprite() const { return _sprite.Alive(); }
        engine::Color color() const { return _color; }
        void UpdateName();
        static auto Fields() {
            return std::make_tuple(std::pair{"name", &Content::name}, std::pair{"studio", &Content::studio},
                                   std::pair{"_sprite", &Content::_sprite}, std::pair{"_color", &Content::_color});
        }
    };

    /// The studio asset; StudioSettings::Instance() when unset.
    engine::Ref<StudioSettings> settings;
    /// Seconds of scaled time since the first frame.
    float m_TimeToSwitch = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Camera> camera;
    std::vector<Content> content;
    /// Seconds before "Menu" loads.
    float timeToGoMenu = 0.5f;

    void Set();
    void Set(StudioSettings::Studio studio);
    /// The first entry for the studio, or nullptr.
    const Content* GetContent(StudioSettings::Studio studio) const;

    static void Describe(engine::TypeBuilder<LogoChangerScript>& t);

private:
    void Start() override;
    void Update() override;

    bool left = false;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::LogoChangerScript::Content> : game::RecordCodec<game::LogoChangerScript::Content> {};

/*
 * Draws a radar with immediate-mode GUI calls. Update works out the top-left corner of the square
 * from the screen size and the alignment; OnGUI then draws the tagged objects through DrawNav,
 * which uses ConvertToNavPosition to turn world positions into screen positions, and adds the
 * background and the compass. Both stages share inposition, Size and Scale, so the drawing relies
 * on Update having run.
 */
#include "game/flow/Radar.h"

#include <algorithm>

#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"

namespace game {

// A quarter of the screen width in whole pixels, 480 on a 1920-pixel screen. It replaces a Size
// set beforehand and is not recomputed later.
void Radar::Start() { Size = static_cast<float>(engine::Screen::width() / 4); }

void Radar::Update() {
    if (!Player.Alive()) Player = gameObject();
    // ConvertToNavPosition divides by Scale, so zero and negative values are replaced before
    // drawing.
    if (Scale <= 0.0f) Scale = 1.0f;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    // Left edge of a centred square: with a width of 1920 and a Size of 480 it is 960 - 240 = 720.
    float middle = static_cast<float>(engine::Screen::width() / 2) - Size * 0.5f;
    engine::Vector2 corner;
    switch (PositionAlignment) {
        case Alignment::None:
            break;
        case Alignment::LeftTop:
            corner = {0.0f, 0.0f};
            break;
        case Alignment::RightTop:
            corner = {width - Size, 0.0f};
            break;
        case Alignment::LeftBot:
            corner = {0.0f, height - Size};
            break;
        case Alignment::RightBot:
            corner = {width - Size, height - Size};
            break;
        case Alignment::MiddleTop:
            corner = {middle, 0.0f};
            break;
        case Alignment::MiddleBot:
            corner = {middle, height - Size};
            break;
    }
    inposition = corner + PositionOffset;
}

// Screen y grows downwards, so z is subtracted. With Size 200, Scale 2 and a target 20 east and 40
// north, half is 200 and the result is inposition + (110, 80), which is 10 right of and 20 above
// the centre at (100, 100).
engine::Vector2 Radar::ConvertToNavPosition(const engine::Vector3& p) const {
    engine::GameObject* self = Player.Alive();
    if (!self) return {0.0f, 0.0f};
    engine::Vector3 at = self->transform()->position();
    float half = Size * Scale * 0.5f;
    return {inposition.x + (p.x - at.x + half) / Scale, inposition.y + (half - (p.z - at.z)) / Scale};
}

void Radar::DrawNav(const std::vector<engine::GameObject*>& objects, engine::Texture* texture) {
    engine::GameObject* self = Player.Alive();
    if (!self) return;
    if (!texture) {
        missing.Error("Radar: a tag without its picture is not drawn", this);
        return;
    }
    engine::Vector3 at = self->transform()->position();
    engine::Vector2 centre = inposition + engine::Vector2(Size / 2.0f, Size / 2.0f);
    // Scales above 1 shrink the icons along with the map; scales below 1 spread the positions but
    // leave the icon size alone.
    float s = std::max(Scale, 1.0f);
    float w = ScaleIndicator * static_cast<float>(texture->width()) / s;
    float h = ScaleIndicator * static_cast<float>(texture->height()) / s;
    for (engine::GameObject* object : objects) {
        engine::Vector3 p = object->transform()->position();
        // The cut is in world units and includes height; a larger Scale shows a wider area, so the
        // limit grows with it.
        if ((p - at).magnitude() > Distance * Scale) continue;
        engine::Vector2 dot = ConvertToNavPosition(p);
        // Keeps icons inside the circle by allowing for half the full texture width: with Size 200
        // and a 16-pixel texture, the dot must be less than 92 from the centre.
        if ((dot - centre).magnitude() + static_cast<float>(texture->width() / 2) >= Size * 0.5f) continue;
        engine::GUI::DrawTexture(engine::Rect(dot.x - w / 2.0f, dot.y - h / 2.0f, w, h),
                                 engine::Ref<engine::Texture>(texture));
    }
}

void Radar::OnGUI() {
    if (!Show) return;
    // Colour and matrix are global GUI state. They are saved here and put back at the end,
    // otherwise later GUI drawing would inherit the tint and the rotation.
    engine::Color previousColor = engine::GUI::color();
    engine::Matrix4x4 previousMatrix = engine::GUI::matrix();
    engine::GUI::SetColor(ColorMult);
    engine::Vector2 centre = inposition + engine::Vector2(Size / 2.0f, Size / 2.0f);
    float heading = transform()->eulerAngles().y;
    if (MapRotation) engine::GUIUtility::RotateAroundPivot(-heading, centre);
    // The two lists are paired by index; a tag beyond the end of Navtexture passes null, which
    // DrawNav reports and skips.
    for (size_t i = 0; i < EnemyTag.size(); ++i)
        DrawNav(engine::GameObject::FindGameObjectsWithTag(EnemyTag[i]),
                i < Navtexture.size() ? Navtexture[i].Alive() : nullptr);
    if (NavBG) engine::GUI::DrawTexture(engine::Rect(inposition.x, inposition.y, Size, Size), NavBG);
    // The compass turns when the map does not.
    engine::GUIUtility::RotateAroundPivot(heading, centre);
    if (engine::Texture* compass = NavCompass.Alive()) {
        float w = static_cast<float>(compass->width()), h = static_cast<float>(compass->height());
        engine::GUI::DrawTexture(engine::Rect(centre.x - w / 2.0f, centre.y - h / 2.0f, w, h), NavCompass);
    }
    engine::GUI::SetMatrix(previousMatrix);
    engine::GUI::SetColor(previousColor);
}

void Radar::Describe(engine::TypeBuilder<Radar>& t) {
    t.Field("inposition", &Radar::inposition)
        .Field("Size", &Radar::Size)
        .Field("Distance", &Radar::Distance)
        .Field("Navtexture", &Radar::Navtexture)
        .Field("EnemyTag", &Radar::EnemyTag)
        .Field("NavCompass", &Radar::NavCompass)
        .Field("NavBG", &Radar::NavBG)
        .Field("PositionOffset", &Radar::PositionOffset)
        .Field("PositionAlignment", &Radar::PositionAlignment)
        .Field("Scale", &Radar::Scale)
        .Field("ScaleIndicator", &Radar::ScaleIndicator)
        .Field("MapRotation", &Radar::MapRotation)
        .Field("Player", &Radar::Player)
        .Field("Show", &Radar::Show)
        .Field("ColorMult", &Radar::ColorMult);
}

}  // namespace game

#pragma once

namespace engine {
class Text;
}

namespace game {

/// The HUD text holder: the health text, the level clock's text and the ammunition text. The holder offers itself when
/// it wakes; the first live one is the instance.
class IHudTexts {
public:
    virtual ~IHudTexts() = default;
    virtual engine::Text* HealthText() = 0;
    virtual engine::Text* TimerText() = 0;
    virtual engine::Text* AmmoText() { return nullptr; }

    static IHudTexts* instance();
    static void Offer(IHudTexts* texts);
};

}  // namespace game

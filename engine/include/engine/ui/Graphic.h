/*
 * Defines the drawable UI elements as one small hierarchy: the base holds the colour and the
 * pointer flag, and pictures and labels add their content as public fields. Pointer routing works
 * with the base type, so it treats images and texts alike. Each class has its own static Describe,
 * which takes a type builder for that class.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Sprite;
class Material;
class RectTransform;

/// A drawable UI element; raycast targets receive pointer events.
class Graphic : public Behaviour {
    VANTREL_TYPE(Graphic, Behaviour)

    Color color = Color::white();
    // When false, the pointer passes on to a raycast target below; with none there, a press picks
    // the collider instead.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);

    static void Describe(TypeBuilder<Graphic>& t);
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
    VANTREL_TYPE(Image, Graphic)

    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// 0..1, clamped on set.
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    // Assigning fillAmount directly skips the clamp: 1.5 passed here becomes 1.
    void SetFillAmount(float value);
    void SetNativeSize() {}

    static void Describe(TypeBuilder<Image>& t);
};

class RawImage : public Graphic {
    VANTREL_TYPE(RawImage, Graphic)
    static void Describe(TypeBuilder<RawImage>& t);
};

/// A label. Rich-text tags stay in the text as written.
class Text : public Graphic {
    VANTREL_TYPE(Text, Graphic)

    std::string text;
    // 0 takes the font's own default size.
    int fontSize = 14;
    /// None: the default face.
    Ref<Font> font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool raycastTargetDefault = false;

    static void Describe(TypeBuilder<Text>& t);
};

}  // namespace engine

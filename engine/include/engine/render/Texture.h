#pragma once
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/scene/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::FilterMode, {0, "Point"}, {1, "Bilinear"}, {2, "Trilinear"})
VANTREL_ENUM_NAMES(engine::TextureWrapMode, {0, "Repeat"}, {1, "Clamp"}, {2, "Mirror"}, {3, "MirrorOnce"})

namespace engine {

/// Base of the image assets: a size in texels and how it is sampled.
class Texture : public Object {
    VANTREL_TYPE(Texture, Object)

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;

    const std::string& GetName() const override { return name; }
    int width() const { return texWidth; }
    int height() const { return texHeight; }

protected:
    int texWidth = 0;
    int texHeight = 0;
};

}  // namespace engine

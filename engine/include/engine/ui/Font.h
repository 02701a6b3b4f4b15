#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A typeface asset, looked up by name. Headless only its name, file and default size matter; a
/// window backend rasterises the file.
class Font : public Object {
    VANTREL_TYPE(Font, Object)

    std::string name;
    /// The typeface file under assets/resources/fonts (empty: the backend's default face).
    std::string file;
    /// Size used when a text or style asks for size 0.
    int fontSize = 16;

    const std::string& GetName() const override { return name; }

    /// Made in the current asset store.
    static Font* Create(const std::string& name, const std::string& file = "", int fontSize = 16);
    /// resources/fonts/<name>.json: {"file": "DejaVuSans.ttf", "fontSize": 16}. A missing or broken
    /// asset gives nullptr with a logged error; texts then use the default face.
    static Font* Load(const std::string& name);
};

}  // namespace engine

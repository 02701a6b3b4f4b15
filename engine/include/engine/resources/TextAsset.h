#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// The whole text of a resource file.
class TextAsset : public Object {
    VANTREL_TYPE(TextAsset, Object)

    std::string name;
    std::string text;

    const std::string& GetName() const override { return name; }
};

}  // namespace engine

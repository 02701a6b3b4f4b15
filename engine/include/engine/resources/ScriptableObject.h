#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A settings asset: an object with a name and registered fields, read from assets/resources/ by
/// Resources::Load. Derived classes register with the type registry like components do.
class ScriptableObject : public Object {
    VANTREL_TYPE(ScriptableObject, Object)

    std::string name;

    const std::string& GetName() const override { return name; }
};

}  // namespace engine

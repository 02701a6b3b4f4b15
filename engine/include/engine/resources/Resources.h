#pragma once
#include <string>

#include "engine/resources/ScriptableObject.h"
#include "engine/resources/TextAsset.h"

namespace engine {

/// Settings and text assets by name from assets/resources/ (a name may have folders: "Levels/One").
/// Each is read once per engine and cached. A missing file is not an error unless the caller says
/// it is required: the call returns nullptr and the caller's fallback applies.
///
/// <name>.json with "type" and "fields" is a settings asset of that registered ScriptableObject type;
/// any other file (.txt, .csv, .xml, .md, .bytes, or a .json asked for as text) is a text asset.
class Resources {
public:
    template <typename T>
    static T* Load(const std::string& name, bool required = false) {
        return dynamic_cast<T*>(LoadObject(name, T::StaticType(), required));
    }
    /// An asset that is (or derives from) `type`; nullptr when missing, broken or of another type.
    static Object* LoadObject(const std::string& name, const TypeInfo& type, bool required = false);
    static TextAsset* LoadText(const std::string& name, bool required = false);
    /// Forgets the cache; assets read before stay readable until the engine ends.
    static void UnloadUnusedAssets();
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"

namespace game {

/// The iOS store identifier, from the resource "iOSAppSettings".
class IOSAppSettings : public engine::ScriptableObject {
    VANTREL_TYPE(IOSAppSettings, engine::ScriptableObject)

    std::string iOSStoreID = "Insert number here";

    static IOSAppSettings* Instance();

    static void Describe(engine::TypeBuilder<IOSAppSettings>& t) {
        t.Field("iOSStoreID", &IOSAppSettings::iOSStoreID);
    }

private:
    static inline engine::Ref<IOSAppSettings> instance;
};

}  // namespace game

#pragma once
#include <string>

#include "engine/resources/JsonRecord.h"

namespace game {

/// One inventory item as the backend reports it. The purchase date is kept as the backend's text.
struct MyArray {
    std::string PlayFabId;
    bool Result = false;
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string PurchaseDate;
    std::string Annotation;
    std::string CatalogVersion;
    std::string DisplayName;
    int UnitPrice = 0;
};

VANTREL_JSON_RECORD(MyArray, PlayFabId, Result, ItemId, ItemInstanceId, ItemClass, PurchaseDate, Annotation,
                    CatalogVersion, DisplayName, UnitPrice)

}  // namespace game

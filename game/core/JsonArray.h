#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/JsonRecord.h"

namespace game {

/// Arrays as JSON objects with one member "Items" holding the array.
class JsonArray {
public:
    template <typename T>
    using Wrapper = engine::JsonArray<T>;

    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        return engine::Json::ToJson(Wrapper<T>{array}, prettyPrint);
    }
    /// The "Items" of the text; empty (with a logged error) for text that is not such an object.
    template <typename T>
    static std::vector<T> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        if (!engine::Json::FromJson(json, wrapper)) return {};
        return std::move(wrapper.items);
    }
};

}  // namespace game

#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/reflect/FieldCodec.h"
#include "engine/resources/JsonRecord.h"

namespace game {

/// Scene data of a plain JSON record used as a component field (a range set on an enemy, say).
/// Specialise engine::FieldCodec<Record> as a subclass of this.
template <typename T>
struct RecordFieldCodec {
    static std::string Kind() { return engine::json_detail::NameOf<T>(); }
    static bool Read(const nlohmann::json& j, T& out, engine::LoadContext&, std::string& error) {
        if (!j.is_object()) {
            error = "expected " + Kind() + " as an object";
            return false;
        }
        engine::OrderedJson ordered(j);
        engine::json_detail::Reader reader(Kind());
        bool ok = engine::json_detail::ReadValue(ordered, out, reader);
        reader.LogAll();
        return ok;
    }
    static void Write(nlohmann::json& j, const T& in) {
        j = nlohmann::json(engine::json_detail::WriteValue(in));
    }
};

}  // namespace game

#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"

namespace game {

/// Scene data of a tuning record whose fields may be references (which the plain JSON records
/// cannot hold). The record lists its fields as `static auto Fields()` returning a tuple of
/// (name, member pointer) pairs; specialise engine::FieldCodec<Record> as a subclass of this.
template <typename R>
struct RecordCodec {
    static std::string Kind() { return R::kKind; }
    static bool Read(const nlohmann::json& j, R& out, engine::LoadContext& ctx, std::string& error) {
        if (!j.is_object()) {
            error = std::string("expected ") + R::kKind + " as an object";
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false, ok = true;
            std::apply(
                [&](const auto&... field) {
                    (((!known && it.key() == field.first)
                          ? (known = true,
                             ok = engine::FieldCodec<std::remove_cvref_t<decltype(out.*(field.second))>>::Read(
                                 *it, out.*(field.second), ctx, error))
                          : false),
                     ...);
                },
                R::Fields());
            if (!known) {
                error = std::string(R::kKind) + " has no field \"" + it.key() + "\"";
                return false;
            }
            if (!ok) {
                error = it.key() + ": " + error;
                return false;
            }
        }
        return true;
    }
    static void Write(nlohmann::json& j, const R& in) {
        j = nlohmann::json::object();
        std::apply(
            [&](const auto&... field) {
                (engine::FieldCodec<std::remove_cvref_t<decltype(in.*(field.second))>>::Write(j[field.first],
                                                                                             in.*(field.second)),
                 ...);
            },
            R::Fields());
    }
};

}  // namespace game

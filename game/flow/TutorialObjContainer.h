#pragma once
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/base/RecordCodec.h"

namespace game {

/// An object and the active state to give it, for wiring tutorial scenes.
struct TutorialObjContainer {
    static constexpr const char* kKind = "tutorial object switch";
    engine::Ref<engine::GameObject> Obj;
    bool bEnable = false;

    /// Sets Obj active as bEnable says; nothing when Obj is gone.
    void Toggle() const {
        if (engine::GameObject* o = Obj.Alive()) o->SetActive(bEnable);
    }
    static auto Fields() {
        return std::make_tuple(std::pair{"Obj", &TutorialObjContainer::Obj},
                               std::pair{"bEnable", &TutorialObjContainer::bEnable});
    }
};

}  // namespace game

template <>
struct engine::FieldCodec<game::TutorialObjContainer> : game::RecordCodec<game::TutorialObjContainer> {};

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// The tutorial's pointing arrow: it follows its targets in order, each until it is destroyed,
/// and hides itself after the last.
class TutorialArrow : public engine::MonoBehaviour {
    VANTREL_TYPE(TutorialArrow, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::Transform>> ObjectsToPointAt;
    int CurObj = 0;

    static void Describe(engine::TypeBuilder<TutorialArrow>& t);

private:
    void Update() override;
};

}  // namespace game

#include "game/flow/TutorialArrow.h"

#include "engine/scene/GameObject.h"

namespace game {

void TutorialArrow::Update() {
    if (CurObj >= 0 && CurObj < static_cast<int>(ObjectsToPointAt.size())) {
        if (engine::Transform* target = ObjectsToPointAt[static_cast<size_t>(CurObj)].Alive()) {
            transform()->LookAt(target);
            return;
        }
    }
    ++CurObj;
    // A negative index from the scene is as good as past the end: nothing left to point at.
    if (CurObj >= static_cast<int>(ObjectsToPointAt.size()) || CurObj <= 0) gameObject()->SetActive(false);
}

void TutorialArrow::Describe(engine::TypeBuilder<TutorialArrow>& t) {
    t.Field("ObjectsToPointAt", &TutorialArrow::ObjectsToPointAt).Field("CurObj", &TutorialArrow::CurObj);
}

}  // namespace game

#include "game/voxel/DestructorDelay.h"

#include "engine/scene/GameObject.h"
#include "game/voxel/Constructor.h"
#include "game/voxel/Destructor.h"

namespace game {

namespace {

/// Activates the named child when it carries the effect component T.
template <typename T>
void ActivateEffect(engine::Transform* owner, const char* name) {
    engine::Transform* child = owner->Find(name);
    if (child && child->gameObject()->GetComponent<T>()) child->gameObject()->SetActive(true);
}

}  // namespace

void DestructorDelay::StartDestructor() { ActivateEffect<Destructor>(transform(), "Destructor"); }
void ConstructorDelay::StartConstructor() { ActivateEffect<Constructor>(transform(), "Constructor"); }

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Keeps enemies hidden until the player walks into its trigger volume; fires once.
class MonsterTrigger : public engine::MonoBehaviour {
    VANTREL_TYPE(MonsterTrigger, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    static void Describe(engine::TypeBuilder<MonsterTrigger>& t);

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

/// Keeps enemies hidden until the player uses this object ("ActivateObject"); may be used again.
class MonsterItemTrap : public engine::MonoBehaviour {
    VANTREL_TYPE(MonsterItemTrap, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::GameObject>> npcsToTrigger;

    void ActivateObject();

    static void Describe(engine::TypeBuilder<MonsterItemTrap>& t);

private:
    void Start() override;
};

/// Sets every existing object of the list active or inactive.
void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

}  // namespace game

#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A placeholder that scenes may carry for the bot's data; it holds and does nothing.
class AIDataManager : public engine::MonoBehaviour {
    VANTREL_TYPE(AIDataManager, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<AIDataManager>&) {}
};

}  // namespace game

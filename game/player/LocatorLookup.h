#pragma once
#include "game/core/Locator.h"

namespace game {

/// The first live locator entry that implements interface I (the locator matches classes exactly,
/// so code below the class that implements a service looks it up through what it implements).
template <typename I>
I* FindInLocator() {
    const auto& entries = Locator::Service();
    for (size_t i = 0; i < entries.size(); ++i)
        if (engine::Component* c = entries[i].component.Alive())
            if (auto* found = dynamic_cast<I*>(c)) return found;
    return nullptr;
}

}  // namespace game

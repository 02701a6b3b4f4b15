#include "game/screens/UIMenu.h"

#include "game/core/Locator.h"

namespace game {

void UIMenu::Awake() { Locator::Add(this, false); }

}  // namespace game

#pragma once

namespace game {

/// A popup on the back-key stack: it joins the stack when shown and leaves it when hidden.
class IPopup {
public:
    virtual ~IPopup() = default;
    /// The popup's own close action for the back key.
    virtual void RemovePopup() = 0;
};

}  // namespace game

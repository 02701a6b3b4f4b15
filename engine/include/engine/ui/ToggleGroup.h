#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class Toggle;

/// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one
/// always stays on: switching the last one off is refused, and at start the first toggle is
/// turned on when none is (and only the first stays on when several are).
class ToggleGroup : public MonoBehaviour {
    VANTREL_TYPE(ToggleGroup, MonoBehaviour)

    bool allowSwitchOff = false;

    /// Toggles join while enabled with this group as theirs.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle of the group off (their onValueChanged fires when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns all off, allowSwitchOff or not.
    void SetAllTogglesOff(bool notify = true);
    /// The start rule above; also run by Start.
    void EnsureValidState();

    static void Describe(TypeBuilder<ToggleGroup>& t);

private:
    void Start() override { EnsureValidState(); }
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine

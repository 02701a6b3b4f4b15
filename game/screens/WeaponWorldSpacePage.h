#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"
#include "game/player/UISwipe.h"
#include "game/screens/UIWeapon.h"

namespace game {

/// The shop's weapon carousel: the chosen model in the middle, opaque, its two neighbours
/// half-transparent beside it, the rest hidden. A swipe slides the row by one model; the selection
/// event is raised once the slide has ended.
class WeaponWorldSpacePage : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponWorldSpacePage, engine::MonoBehaviour)

    using OnWeaponSelected = engine::Delegate<UIWeapon*>;

    /// Raised after every change of the chosen model.
    OnWeaponSelected onWeaponSelected;
    /// A slide is running; swipes meanwhile are ignored.
    bool scrolling = false;
    int selectedWeaponIndex = 0;
    /// Seconds per world unit: a model moves at most frame time / scrollTime units a frame.
    float scrollTime = 0.25f;
    /// Offset of the neighbour places from the centre (x sideways, y up, z backwards).
    engine::Vector3 spacing{1.5f, 0.0f, 0.5f};
    engine::Ref<engine::Material> diffuse, transparent;
    engine::Ref<UISwipe> swipe;
    /// The models in carousel order.
    std::vector<engine::Ref<UIWeapon>> weapon;

    int Count() const { return static_cast<int>(weapon.size()); }
    const std::vector<engine::Ref<UIWeapon>>& WeaponUpgrade() const { return weapon; }
    int SelectedWeaponIndex() const { return selectedWeaponIndex; }
    /// The chosen model; nullptr when the list is empty or its entry is missing.
    UIWeapon* Selected() const;

    /// Lays the row out around the chosen model and raises the selection event.
    void Set();
    /// A slide to the next model (the row moves left).
    void ScrollLeft();
    /// A slide to the previous model.
    void ScrollRight();
    void MoveLeft();
    void MoveRight();
    void SetCenterWeapon();
    void SetLeftWeapon();
    void SetRightWeapon();
    void SetDiffuse(UIWeapon* model);
    void SetTransparent(UIWeapon* model);
    engine::Vector3 LocalPosition(int i) const;
    void LocalPosition(int i, const engine::Vector3& value);
    void LocalPosition(int i, float x, float y, float z) { LocalPosition(i, engine::Vector3(x, y, z)); }
    /// One step toward the target, landing on it when it is closer than a step.
    void Move(int i, const engine::Vector3& target);
    void Move(UIWeapon* model, const engine::Vector3& target);

    engine::Vector3 CenterPosition() const { return engine::Vector3(0.0f, 0.0f, 0.0f); }
    engine::Vector3 LeftPosition() const { return engine::Vector3(-spacing.x, spacing.y, -spacing.z); }
    engine::Vector3 RightPosition() const { return engine::Vector3(spacing.x, spacing.y, -spacing.z); }
    engine::Vector3 FarLeftPosition() const { return engine::Vector3(-2.0f * spacing.x, spacing.y, -spacing.z); }
    engine::Vector3 FarRightPosition() const { return engine::Vector3(2.0f * spacing.x, spacing.y, -spacing.z); }

    static void Describe(engine::TypeBuilder<WeaponWorldSpacePage>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    UIWeapon* At(int i) const;
    /// `direction` +1 slides to the next model, -1 to the previous one.
    engine::Routine Slide(int direction);
    void StartSlide(int direction);
    void Place(UIWeapon* model, const engine::Vector3& position, engine::Material* material);

    int swipeLeftHandler = 0, swipeRightHandler = 0;
    /// A slide was cut short while the object was away; lay the row out again on return.
    bool resumeLayout = false;
    engine::Ref<UISwipe> subscribed;
    LogOnce logOnce;
};

}  // namespace game

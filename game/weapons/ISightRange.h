#pragma once

namespace game {

/// The sight range of the legacy soldier's brain, which every hit on the soldier widens. The
/// brain (with the enemies) implements it on the soldier's object.
class ISightRange {
public:
    virtual ~ISightRange() = default;
    virtual float AttackRange() const = 0;
    virtual void SetAttackRange(float range) = 0;
};

}  // namespace game

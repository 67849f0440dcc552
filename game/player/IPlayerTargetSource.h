#pragma once

namespace halvorn {

class Transform;

// What the player turns to face while it fights: the current target of the active weapon's target
// selector. The weapon selector implements it; the player only needs to know whether there is a target
// and where it stands.
class IPlayerTargetSource {
public:
    virtual ~IPlayerTargetSource() = default;
    // None while the active weapon has no target. Valid for the current call only.
    virtual const Transform* CurrentTarget() const = 0;
};

}  // namespace halvorn

#pragma once

namespace halvorn {

// Something that reacts when the player touches it (a pick-up, an obstacle, the bullet drop point).
// Implemented by components; the player's contact sensor finds them on the touched collider's object.
class ICollidable {
public:
    virtual void OnCollide() = 0;

protected:
    ~ICollidable() = default;
};

}  // namespace halvorn

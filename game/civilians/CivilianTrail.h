#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class CivilianAIController;
class GameObject;
class Rigidbody;
class Transform;
class World;

// The civilians that follow the player, and the slots they follow, for the whole world: every drop
// area and captive reaches the one trail. A PlayerCivilianController that starts makes it anew.
class CivilianTrail : public WorldModule {
public:
    static CivilianTrail& Of(World& world);

    // Forgets the followers and the old slots, which are destroyed.
    void Reset(World& world, Rigidbody* playerBody);
    void AddSlot(Transform& slot);

    size_t CivilianCount() const;
    // Refused when every slot is taken; else the civilian follows the slot of its place in the list.
    bool AddCivilianToFollow(CivilianAIController& civilian);
    void RemoveCivilianFromFollow(const CivilianAIController& civilian);
    // Takes the first follower off the trail; none when nobody follows.
    CivilianAIController* GetFirstCivilian();
    // Every follower takes the slot of its place in the list again.
    void Rearrange();

    Ref<GameObject> SlotParent;
    Rigidbody* PlayerBody() const { return _playerBody.Get(); }
    const std::vector<Ref<Transform>>& Slots() const { return _slots; }
    // The follower at a slot index, or null.
    CivilianAIController* FollowerAt(size_t index) const;

private:
    void DropGone();
    void Follow(CivilianAIController& civilian, size_t index) const;

    std::vector<Ref<CivilianAIController>> _followers;
    std::vector<Ref<Transform>> _slots;
    Ref<Rigidbody> _playerBody;
};

}  // namespace halvorn

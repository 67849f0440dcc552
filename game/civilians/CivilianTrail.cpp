/*
 * Keeps an ordered list of followers beside a list of slots, where a follower's index picks its
 * slot. Reset empties both lists, AddSlot fills the slots again, and a new civilian is appended
 * while a slot is free. Taking or removing a follower shifts the indices behind it, but those
 * civilians keep their old targets until Rearrange hands the slots out again. Handles can go dead
 * at any time, so adding, taking the first and rearranging drop the dead ones beforehand.
 */
#include "game/civilians/CivilianTrail.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianBrain.h"
#include "game/framework/WorldState.h"

namespace halvorn {

CivilianTrail& CivilianTrail::Of(World& world) {
    return StateOf<CivilianTrail>(world);
}

void CivilianTrail::Reset(World& world, Rigidbody* playerBody) {
    if (GameObject* old = SlotParent.Get()) world.Destroy(*old);
    SlotParent = {};
    _followers.clear();
    _slots.clear();
    _playerBody = playerBody != nullptr ? playerBody->Handle<Rigidbody>() : Ref<Rigidbody>();
}

void CivilianTrail::AddSlot(Transform& slot) {
    _slots.emplace_back(&slot, slot.GetGameObject().GetHandleId());
}

void CivilianTrail::DropGone() {
    std::erase_if(_followers,
                  [](const Ref<CivilianAIController>& follower) { return follower.Get() == nullptr; });
}

size_t CivilianTrail::CivilianCount() const {
    return static_cast<size_t>(std::count_if(_followers.begin(), _followers.end(),
                                             [](const auto& follower) { return follower.Get() != nullptr; }));
}

CivilianAIController* CivilianTrail::FollowerAt(size_t index) const {
    return index < _followers.size() ? _followers[index].Get() : nullptr;
}

void CivilianTrail::Follow(CivilianAIController& civilian, size_t index) const {
    const std::shared_ptr<CivilianBrain>& brain = civilian.Brain();
    if (!brain) return;
    // The target is set before the state change, so the follow state starts with its new slot. An
    // index past the last slot clears the target.
    brain->Cache.PlayerFollowTarget = index < _slots.size() ? _slots[index] : Ref<Transform>();
    civilian.ChangeState(CivilianStates::FollowPlayer);
}

bool CivilianTrail::AddCivilianToFollow(CivilianAIController& civilian) {
    DropGone();
    // With 3 slots, the third civilian is accepted at index 2 and the fourth is refused, as 3 >=
    // 3. Before any slot is added everyone is refused.
    if (_followers.size() >= _slots.size() || !civilian.Brain()) return false;
    _followers.push_back(civilian.Handle<CivilianAIController>().Leased());
    Follow(civilian, _followers.size() - 1);
    return true;
}

void CivilianTrail::RemoveCivilianFromFollow(const CivilianAIController& civilian) {
    std::erase_if(_followers, [&civilian](const Ref<CivilianAIController>& follower) {
        return follower.RawPointer() == &civilian;
    });
}

CivilianAIController* CivilianTrail::GetFirstCivilian() {
    DropGone();
    if (_followers.empty()) return nullptr;
    CivilianAIController* first = _followers.front().Get();
    _followers.erase(_followers.begin());
    return first;
}

void CivilianTrail::Rearrange() {
    DropGone();
    // A copy: a follower's state change may touch the list.
    const std::vector<Ref<CivilianAIController>> followers = _followers;
    for (size_t i = 0; i < followers.size(); ++i) {
        CivilianAIController* civilian = followers[i].Get();
        if (civilian == nullptr) continue;
        civilian->GetTransform().SetParent(nullptr);
        // After A is taken from A, B, C, this moves B from slot 1 to slot 0 and C from slot 2 to
        // slot 1.
        Follow(*civilian, i);
    }
}

}  // namespace halvorn

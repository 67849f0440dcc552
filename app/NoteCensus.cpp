#include "app/NoteCensus.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"

namespace halvorn {

namespace {

// In a slot the stack counts as taken, and the slot's item (its last note child): a note left under a
// slot the stack has given up rides along uncounted, and is a stray.
bool InStackSlot(const ResourceObject& note, const Transform& slot) {
    const StackArea* stack = slot.GetGameObject().GetComponentInParent<StackArea>();
    if (stack == nullptr) return false;
    const int32_t count = stack->CountInStack;
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < stack->Points.size(); ++i) {
        if (stack->Points[static_cast<size_t>(i)].Get() != &slot) continue;
        const std::vector<Transform*>& children = slot.Children();
        for (size_t c = children.size(); c-- > 0;) {
            if (const ResourceObject* item = children[c]->GetGameObject().GetComponent<ResourceObject>()) {
                return item == &note;
            }
        }
    }
    return false;
}

bool WaitingInTransfer(const Transform& parent) {
    const StackToInventoryTransfer* transfer =
        parent.GetGameObject().GetComponent<StackToInventoryTransfer>();
    return transfer != nullptr && transfer->IsTransferring();
}

}  // namespace

NoteCensus NoteCensus::Take(World& world) {
    NoteCensus census;
    // Every kind of note: those picked up in the field and those that fly from the wallet when it pays.
    for (ResourceObject* note : world.FindObjectsOfType<ResourceObject>()) {
        const Transform& node = note->GetTransform();
        const Transform* parent = node.Parent();
        const Rigidbody* body = note->GetComponent<Rigidbody>();
        // A note that has landed where it flew plays out its landing (it shrinks away) before the pool.
        if (note->IsFlying() || world.Tweens().IsTweening(&node)) {
            ++census.Flying;
        } else if (parent != nullptr && WaitingInTransfer(*parent)) {
            ++census.WaitingForTransfer;
        } else if (parent != nullptr && InStackSlot(*note, *parent)) {
            ++census.InStack;
        } else if (parent == nullptr && (body == nullptr || !body->IsKinematic())) {
            ++census.Ground;
        } else {
            census.Strays.push_back(note);
        }
    }
    return census;
}

}  // namespace halvorn

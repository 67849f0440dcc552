#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/ICountedStack.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ResourceObject;
class StackCapacityProvider;

// An ordered row of slots (`Points`, bottom first) holding items: the pile on the player's back, a
// turret's bullet box, a gem pile. An item joins at the first free slot and leaves from the top; the item
// in slot i is a child of Points[i]. The capacity comes from the provider (-999 without one: always
// full). A stack is also full once every slot is taken, whatever the provider says.
class StackArea : public Component, public ICountedStack {
public:
    static constexpr int32_t NO_PROVIDER_CAPACITY = -999;

    int32_t CountInStack = 0;
    Event<> OnStackAdded;
    Event<> OnStackRemoved;
    std::vector<Ref<Transform>> Points;
    Ref<StackCapacityProvider> CapacityProvider;

    static void Reflect(TypeBuilder<StackArea>& builder);

    int32_t ItemsInStack() const override { return CountInStack; }
    Event<>& ItemAdded() override { return OnStackAdded; }
    Event<>& ItemRemoved() override { return OnStackRemoved; }

    int32_t Capacity() const;
    int32_t EmptySpace() const;
    bool IsFull() const;

    // Parents the item to the first free slot, keeping its place in the world; false when it cannot.
    virtual bool AddToStack(ResourceObject& item);
    // The top item, or nullptr; it stays a child of its slot, the caller re-parents it.
    virtual ResourceObject* GetFromStack();
    virtual bool CanInteract() const = 0;

    // Adds the item and lets it fly into its slot; an item that does not fit is left as it was.
    bool AddResource(ResourceObject& item);
    // Every item, bottom first; the stack is empty afterwards, the items stay children of their slots.
    std::vector<ResourceObject*> GetAllResourcesInStack();
    // The first free slot, or nullptr when full.
    Transform* FirstEmptyPoint() const;
    // The slot of the last item of a full stack, or nullptr when there is none.
    Transform* GetMaxStackPoint() const;

private:
    int64_t UsableSlots() const;

    bool _reportedMissingSlot = false;
};

}  // namespace halvorn

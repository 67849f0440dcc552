/*
 * Keeps one registry of inventory elements per world and answers lookups by resource type from it.
 * Creating an owner refills the registry from the owner's children; elements created later are
 * appended through Join and taken out through Forget. Entries are handles, so a lookup still has
 * to test whether the object behind each one is alive.
 */
#include "game/economy/resources/InventoryOwner.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldModule.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/framework/WorldState.h"

namespace halvorn {

namespace {

// The registry every lookup of a world searches, and the owner that filled it. Elements are kept by
// handle, so one whose object is gone reads as none even before it has been forgotten.
struct InventoryRegistry : WorldModule {
    Ref<InventoryOwner> Owner;
    std::vector<Ref<InventoryElement>> Elements;

    bool Contains(const InventoryElement& element) const {
        return std::any_of(Elements.begin(), Elements.end(),
                           [&element](const Ref<InventoryElement>& held) { return held.Get() == &element; });
    }
};

}  // namespace

InventoryElement* InventoryOwner::GetInventoryElement(World& world, const ResourceSo* type) {
    for (const Ref<InventoryElement>& held : StateOf<InventoryRegistry>(world).Elements) {
        InventoryElement* element = held.Get();
        // A handle can still resolve to an element that is already marked destroyed, so both flags
        // are tested as well as null.
        if (element == nullptr || element->IsDestroyed() || element->GetGameObject().IsDestroyed()) continue;
        if (element->Data == type) return element;
    }
    return nullptr;
}

void InventoryOwner::Forget(const InventoryElement& element) {
    std::erase_if(StateOf<InventoryRegistry>(element.GetWorld()).Elements,
                  [&element](const Ref<InventoryElement>& held) {
                      // Compares the raw pointer because Get() may already read as none for the
                      // departing element; other dead entries are swept out in the same pass.
                      return held.RawPointer() == &element || held.Get() == nullptr;
                  });
}

void InventoryOwner::OnCreate() {
    InventoryRegistry& registry = StateOf<InventoryRegistry>(GetWorld());
    registry.Owner = Handle<InventoryOwner>();
    // Drops the elements of an earlier owner, so the registry does not mix two owners' amounts.
    registry.Elements.clear();
    for (InventoryElement* element : GetGameObject().GetComponentsInChildren<InventoryElement>()) {
        registry.Elements.push_back(element->Handle<InventoryElement>());
    }
}

void InventoryOwner::Join(InventoryElement& element) {
    InventoryRegistry& registry = StateOf<InventoryRegistry>(element.GetWorld());
    InventoryOwner* owner = registry.Owner.Get();
    if (owner == nullptr || element.GetGameObject().GetComponentInParent<InventoryOwner>() != owner) return;
    // An element that the owner's own scan already listed is not added twice.
    if (!registry.Contains(element)) registry.Elements.push_back(element.Handle<InventoryElement>());
}

void InventoryOwner::Reflect(TypeBuilder<InventoryOwner>&) {}

void PlayerInventory::Reflect(TypeBuilder<PlayerInventory>& builder) {
    builder.Base<InventoryOwner>();
}

}  // namespace halvorn

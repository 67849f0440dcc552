#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class InventoryElement;
class ResourceSo;
class World;

// The object whose child elements hold the player's amounts. The registry the lookup searches is the
// world's wallet registry: when an owner is created it becomes the active elements below it (the last
// owner created wins). An element leaves it when destroyed, so a lookup never returns one of an unloaded
// scene; every world starts with an empty registry of its own.
class InventoryOwner : public Component {
public:
    static void Reflect(TypeBuilder<InventoryOwner>& builder);

    // The first registered element holding `type`, or nullptr.
    static InventoryElement* GetInventoryElement(World& world, const ResourceSo* type);
    // Called by an element that goes away.
    static void Forget(const InventoryElement& element);

    void OnCreate() override;

private:
    friend class InventoryElement;

    // An element created after its owner (added from code under a live owner) joins the registry
    // when that owner is the one the registry belongs to.
    static void Join(InventoryElement& element);
};

// The player's inventory object; it adds nothing to the owner.
class PlayerInventory : public InventoryOwner {
public:
    static void Reflect(TypeBuilder<PlayerInventory>& builder);
};

}  // namespace halvorn

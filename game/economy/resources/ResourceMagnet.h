#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class CollectibleResource;
class ResourceSo;

// Pulls nearby items of one type: every frame it searches a capsule from its position to SEARCH_HEIGHT
// above it and takes what it finds in the order the query gives, stopping at the first item it may not
// take, so a note still in the air holds back the ones behind it for that frame. With
// ControlWithCollider it takes whatever collectible item enters its trigger instead.
class ResourceMagnet : public Component {
public:
    static constexpr size_t MAX_TARGETS = 30;
    static constexpr float SEARCH_HEIGHT = 3.0f;

    ResourceSo* ResourceData = nullptr;
    uint32_t CollectibleResourceLayer = 0;
    float Radius = 0.0f;
    // Whether the gate is the player being alive (true) or CanInteract (false).
    bool CheckValue = true;
    BoolRef* PlayerIsAlive = nullptr;
    bool CanInteract = true;
    bool ControlWithCollider = false;

    static void Reflect(TypeBuilder<ResourceMagnet>& builder);

    virtual void CollectResource(CollectibleResource& resource) = 0;
    virtual bool CanCollect(const ResourceSo* type) const = 0;
    virtual int32_t GetResourceValue(const ResourceSo* type) const = 0;

    // Whether the search may take this item now.
    bool CanBeCollected(const CollectibleResource* resource) const;

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool GateHolds() const;

    // Reused by every search, so a frame of searching allocates nothing.
    std::array<Collider*, MAX_TARGETS> _targets{};
};

}  // namespace halvorn

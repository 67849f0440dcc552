#pragma once

#include "engine/core/Ref.h"
#include "game/economy/resources/ResourceMagnet.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class StackArea;

// A magnet that pulls items into a stack (the money pile on the player's back) while the stack has room;
// once it is full the items stay on the ground.
class MagnetToStackArea : public ResourceMagnet {
public:
    Ref<StackArea> TargetArea;

    static void Reflect(TypeBuilder<MagnetToStackArea>& builder);

    void CollectResource(CollectibleResource& resource) override;
    // While TargetArea is not full.
    bool CanCollect(const ResourceSo* type) const override;
    int32_t GetResourceValue(const ResourceSo* type) const override;
};

}  // namespace halvorn

#pragma once

#include "engine/scene/LiveListed.h"
#include "game/economy/stacks/PickupArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ObjectTemplate;

// A pickup area that never runs out: every item is a fresh one from the pool.
class EndlessPickupArea : public PickupArea, public LiveListed<EndlessPickupArea> {
public:
    const ObjectTemplate* ObjectToSpawn = nullptr;

    static void Reflect(TypeBuilder<EndlessPickupArea>& builder);

    // nullptr without a template, or when the template's root carries no ResourceObject.
    ResourceObject* GetResource() override;
};

}  // namespace halvorn

#pragma once

#include "game/economy/resources/CollectibleCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A pick-up whose whole effect is its event and its visual.
class BasicCollectible : public CollectibleCore {
public:
    static void Reflect(TypeBuilder<BasicCollectible>& builder);

protected:
    void AfterCollected() override {}
};

}  // namespace halvorn

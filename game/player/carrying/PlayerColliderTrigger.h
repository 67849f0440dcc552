#pragma once

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A trigger volume that answers the player: TriggerEvent fires each time a collider whose object carries
// the PlayerCollider enters (the base's drop-off that empties the money pile, for one).
class PlayerColliderTrigger : public Component, public LiveListed<PlayerColliderTrigger> {
public:
    ResponseList TriggerEvent;

    static void Reflect(TypeBuilder<PlayerColliderTrigger>& builder);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace halvorn

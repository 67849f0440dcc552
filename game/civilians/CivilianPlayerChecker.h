#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class BoolRef;
class CivilianAIController;
class CivilianCollectCollider;

// A follower whose player dies (or comes back) drops out of the trail and cowers where it stands, ready
// to be collected again.
class CivilianPlayerChecker : public Component {
public:
    Ref<CivilianAIController> AIController;
    Ref<CivilianCollectCollider> CollectColliderController;
    BoolRef* IsPlayerAlive = nullptr;

    static void Reflect(TypeBuilder<CivilianPlayerChecker>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerAliveChanged();

    SubscriptionToken _subscription;
};

}  // namespace halvorn

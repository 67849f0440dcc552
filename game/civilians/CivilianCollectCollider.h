#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "game/contact/ICollidable.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianAIController;

// The trigger through which the player frees a captive into its trail. A collected civilian stays
// collected while its trigger collider is switched on and off (a miner's is on), so the player can never
// lead a working miner away; only disabling this component forgets it.
class CivilianCollectCollider : public Component, public ICollidable {
public:
    ResponseList OnCollected;
    bool IsCollected = false;

    static void Reflect(TypeBuilder<CivilianCollectCollider>& builder);

    void OnCreate() override;
    void OnDisable() override;
    void OnCollide() override;

    void SetIsCollected(bool isCollected) { IsCollected = isCollected; }

private:
    Ref<CivilianAIController> _aiController;
};

}  // namespace halvorn

/*
 * Declares the area that ties the player's coming and going to a civilian drop process. The
 * process is held by a handle, and entering also invokes responses that content can attach.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/economy/unlock/TriggerArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianDropProcess;

// The square where the player leaves its followers.
class CivilianDropTrigger : public TriggerArea {
public:
    ResponseList OnPlayerEntered;
    Ref<CivilianDropProcess> DropProcess;

    static void Reflect(TypeBuilder<CivilianDropTrigger>& builder);

protected:
    void OnPlayerEnter(PlayerCollider& player) override;
    void OnPlayerExit(PlayerCollider& player) override;
};

}  // namespace halvorn

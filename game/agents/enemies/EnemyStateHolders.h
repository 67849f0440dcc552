#pragma once

#include "game/agents/StateHolderCore.h"

namespace halvorn {

// The eight enemy variants. Field variants sense with the outdoor sensor and march on the base;
// dungeon (skeleton) variants sense with the dungeon sensor and only chase. Shield variants add the
// cover state and one shield sensor shared by their other states.

#define HALVORN_ENEMY_STATE_HOLDER(Name)                                                                  \
    class Name : public StateHolderCore {                                                                 \
    public:                                                                                               \
        static void Reflect(TypeBuilder<Name>&) {}                                                        \
        void SetStates(StateManager& stateManager, const std::shared_ptr<AIBrain>& brain) const override; \
    };

HALVORN_ENEMY_STATE_HOLDER(MeleeStateHolder)
HALVORN_ENEMY_STATE_HOLDER(RangedStateHolder)
HALVORN_ENEMY_STATE_HOLDER(ShieldStateHolder)
HALVORN_ENEMY_STATE_HOLDER(SpawnerStateHolder)
HALVORN_ENEMY_STATE_HOLDER(SkeletonMeleeStateHolder)
HALVORN_ENEMY_STATE_HOLDER(SkeletonRangedStateHolder)
HALVORN_ENEMY_STATE_HOLDER(SkeletonShieldStateHolder)
HALVORN_ENEMY_STATE_HOLDER(SkeletonSpawnerStateHolder)

#undef HALVORN_ENEMY_STATE_HOLDER

}  // namespace halvorn

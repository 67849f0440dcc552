/*
 * Plays the take sound from the taker's item hook; everything else is inherited from StackTaker.
 */
#include "game/economy/stacks/PlayerStackTaker.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void PlayerStackTaker::OnItemTaken() {
    AudioManager::Play(SoundId::BulletTake);
}

void PlayerStackTaker::Reflect(TypeBuilder<PlayerStackTaker>& builder) {
    builder.Base<StackTaker>();
}

}  // namespace halvorn

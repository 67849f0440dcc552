/*
 * Plays the drop sound from the giver's item hook; the restriction to bullet boxes is inherited
 * from BulletStackGiver.
 */
#include "game/economy/stacks/PlayerBulletStackGiver.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void PlayerBulletStackGiver::OnItemGiven() {
    AudioManager::Play(SoundId::BulletDrop);
}

void PlayerBulletStackGiver::Reflect(TypeBuilder<PlayerBulletStackGiver>& builder) {
    builder.Base<BulletStackGiver>();
}

}  // namespace halvorn

/*
 * Turns the base's per-frame check into a held flame: Fire repeats on every ready frame, and the
 * first refused one stops both flame and music.
 */
#include "game/weapons/ContinuousFireController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/ContinuousAttack.h"

namespace halvorn {

void ContinuousFireController::Reflect(TypeBuilder<ContinuousFireController>& builder) {
    builder.Base<FireControllerCore>().Field("ContinuousAttack", &ContinuousFireController::ContinuousAttack);
}

void ContinuousFireController::OnDisable() {
    StopMusic();
}

// More than a query: the refusal itself does the stopping, so calling this from elsewhere can end
// the attack.
bool ContinuousFireController::CanShoot() {
    if (IsReadyToShoot()) return true;
    if (halvorn::ContinuousAttack* attack = ContinuousAttack.Get()) attack->StopAttack();
    StopMusic();
    return false;
}

void ContinuousFireController::Fire() {
    if (halvorn::ContinuousAttack* attack = ContinuousAttack.Get()) attack->StartAttack();
    // Fire runs every frame, so without this the track would be requested again each time.
    if (_isMusicPlaying) return;
    AudioManager::PlayMusic(MusicId::Wpn08FlameThrower);
    _isMusicPlaying = true;
}

void ContinuousFireController::StopMusic() {
    if (!_isMusicPlaying) return;
    // Only the flame's own roar: other music may have started on top of it.
    AudioManager::StopMusic(MusicId::Wpn08FlameThrower);
    _isMusicPlaying = false;
}

}  // namespace halvorn

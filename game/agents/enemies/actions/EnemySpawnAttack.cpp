/*
 * Summons through the attack clip while the weapon has room. TrySwing gates both the first swing
 * and the repeats, and Recover ends the swing 1 s after the clip's end or 4 s after the start.
 */
#include "game/agents/enemies/actions/EnemySpawnAttack.h"

#include "game/agents/enemies/weapons/EnemySpawnAttack.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemySpawnAttack::TrySwing() {
    // A weapon of another type gives null here and is not held back by CanSpawn.
    const auto* summoner = dynamic_cast<const Weapon::EnemySpawnAttack*>(Refs().AttackController.Get());
    if (summoner != nullptr && !summoner->CanSpawn()) return;
    StartSwing();
}

void EnemySpawnAttack::OnStart() {
    TrySwing();
    _forAnimationExceptionCall.Kill();
    _forAnimationExceptionCall = Later(FALLBACK_DELAY, [this] { Recover(); });
}

void EnemySpawnAttack::OnUpdate() {
    if (_brain->CanAttack()) TrySwing();
}

void EnemySpawnAttack::OnEnd() {
    _forAnimationExceptionCall.Kill();
}

void EnemySpawnAttack::Recover() {
    EndSwing();
    StopListening();
}

void EnemySpawnAttack::OnAttackEnd() {
    Later(END_DELAY, [this] { Recover(); });
}

}  // namespace halvorn::AI_Enemy::StateActions

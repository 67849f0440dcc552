#include "game/agents/enemies/weapons/EnemyMeleeController.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyMeleeController::Reflect(TypeBuilder<EnemyMeleeController>& builder) {
    builder.Base<FireControllerCore>()
        .Operation("StartAttack", &EnemyMeleeController::StartAttack)
        .Operation("EndAttack", &EnemyMeleeController::EndAttack);
}

void EnemyMeleeController::OnCreate() {
    IsActive = true;
    if (auto* box = GetComponent<BoxCollider>()) _attackCollider = box->Handle<BoxCollider>();
}

// A box left on by a swing that was cut short (death, the pool) must not strike on the next use.
void EnemyMeleeController::OnEnable() {
    EndAttack();
}

void EnemyMeleeController::StartAttack() {
    if (BoxCollider* box = _attackCollider.Get()) box->SetEnabled(true);
}

void EnemyMeleeController::EndAttack() {
    if (BoxCollider* box = _attackCollider.Get()) box->SetEnabled(false);
}

}  // namespace halvorn::AI_Enemy::Weapon

/*
 * Damages what enters the weapon's trigger box. The base stores the reach, OnInitializeComplete
 * sizes the box to it, and OnTriggerEnter filters by AttackLayer before it deals Damage.
 * StartAttack keeps the empty base body.
 */
#include "game/agents/enemies/weapons/EnemyMeleeAttack.h"

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/combat/IHittable.h"
#include "game/framework/LayerMaskHelpers.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyMeleeAttack::Reflect(TypeBuilder<EnemyMeleeAttack>& builder) {
    builder.Base<EnemyAttackCore>();
}

void EnemyMeleeAttack::OnCreate() {
    // Records the parent, without which OnTriggerEnter deals no damage.
    EnemyAttackCore::OnCreate();
    if (auto* box = GetComponent<BoxCollider>()) _attackCollider = box->Handle<BoxCollider>();
}

void EnemyMeleeAttack::OnInitializeComplete() {
    // A reach of 4 gives a cube of side 4.
    if (BoxCollider* box = _attackCollider.Get()) box->SetSize({AttackRange, AttackRange, AttackRange});
}

void EnemyMeleeAttack::OnTriggerEnter(Collider& other) {
    GameObject& target = other.GetGameObject();
    if (!LayerMaskHelpers::Contains(AttackLayer, target.Layer())) return;
    auto* hittable = target.GetComponent<IHittable>();
    const Transform* parent = ParentTransform();
    if (hittable == nullptr || parent == nullptr) return;
    // The hit point is the one nearest the enemy, but the direction is the enemy's facing, not the
    // line to the target.
    hittable->GiveDamage(static_cast<float>(Damage), other.ClosestPoint(parent->Position()),
                         parent->Forward(), HIT_FORCE, DamageType::None);
}

}  // namespace halvorn::AI_Enemy::Weapon

/*
 * Holds the set-up shared by the enemy weapon kinds. OnCreate records the parent's transform;
 * Initialize stores layers, damage and reach and only then calls OnInitializeComplete, where a
 * kind derives its own values from them.
 */
#include "game/agents/enemies/weapons/EnemyAttackCore.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyAttackCore::Reflect(TypeBuilder<EnemyAttackCore>& builder) {
    builder.Base<WeaponAttackCore>()
        .Field("AttackLayer", &EnemyAttackCore::AttackLayer)
        .Field("Damage", &EnemyAttackCore::Damage)
        .Field("AttackRange", &EnemyAttackCore::AttackRange)
        .Operation("StartAttack", &EnemyAttackCore::StartAttack);
}

void EnemyAttackCore::OnCreate() {
    if (Transform* parent = GetTransform().Parent())
        _parentTransform = Ref<Transform>(parent, parent->GetGameObject().GetHandleId());
}

void EnemyAttackCore::Initialize(uint32_t attackLayers, int32_t damage, float configAttackRadius) {
    AttackLayer = attackLayers;
    Damage = damage;
    // A reach of 4 puts the weapon 2 units ahead, so a shape 4 long centred on it covers the whole
    // reach.
    GetTransform().SetLocalPosition({0.0f, 0.0f, configAttackRadius * 0.5f});
    AttackRange = configAttackRadius;
    OnInitializeComplete();
}

}  // namespace halvorn::AI_Enemy::Weapon

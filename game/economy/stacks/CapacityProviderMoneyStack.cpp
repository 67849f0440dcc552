/*
 * Computes a stack capacity from two upgrade tables, taking the level from one and the value from
 * the other.
 */
#include "game/economy/stacks/CapacityProviderMoneyStack.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

int32_t CapacityProviderMoneyStack::GetStackCapacity() const {
    if (BulletCarryCapacityData == nullptr || MoneyCarryCapacityData == nullptr) return 0;
    // With the bullet track at level 3, this is the money table's value for level 3.
    const double capacity = MoneyCarryCapacityData->GetValueOnLevel(BulletCarryCapacityData->Level());
    // A plain cast of a double beyond the int range would be undefined behaviour, hence the
    // saturating conversion.
    return Mathf::DoubleToIntSaturating(capacity);
}

void CapacityProviderMoneyStack::OnCreate() {
    if (BulletCarryCapacityData == nullptr || MoneyCarryCapacityData == nullptr)
        EditorDebug::LogWarning(
            "CapacityProviderMoneyStack needs BulletCarryCapacityData and MoneyCarryCapacityData; its "
            "stack takes nothing",
            &GetGameObject());
}

void CapacityProviderMoneyStack::Reflect(TypeBuilder<CapacityProviderMoneyStack>& builder) {
    builder.Base<StackCapacityProvider>()
        .Field("BulletCarryCapacityData", &CapacityProviderMoneyStack::BulletCarryCapacityData)
        .Field("MoneyCarryCapacityData", &CapacityProviderMoneyStack::MoneyCarryCapacityData);
}

}  // namespace halvorn

/*
 * Turns an upgrade's current value into a stack capacity, with a shared flag that can override it
 * to one item.
 */
#include "game/economy/stacks/CapacityProviderUpgradeData.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

int32_t CapacityProviderUpgradeData::GetStackCapacity() const {
    // Tested before the upgrade, so a set flag gives 1 even without UpgradeData.
    if (CarryOnlyOneBullet != nullptr && CarryOnlyOneBullet->Value()) return 1;
    if (UpgradeData == nullptr) return 0;
    return Mathf::DoubleToIntSaturating(UpgradeData->CurrentValue());
}

void CapacityProviderUpgradeData::OnCreate() {
    if (UpgradeData == nullptr)
        EditorDebug::LogWarning("CapacityProviderUpgradeData has no UpgradeData; its stack takes nothing",
                                &GetGameObject());
    // The flag lives outside this component, so a true left in it would hold the capacity at 1
    // from the start.
    if (CarryOnlyOneBullet != nullptr) CarryOnlyOneBullet->SetValue(false);
}

void CapacityProviderUpgradeData::Reflect(TypeBuilder<CapacityProviderUpgradeData>& builder) {
    builder.Base<StackCapacityProvider>()
        .Field("UpgradeData", &CapacityProviderUpgradeData::UpgradeData)
        .Field("CarryOnlyOneBullet", &CapacityProviderUpgradeData::CarryOnlyOneBullet);
}

}  // namespace halvorn

/*
 * Shrinks the node as health falls and keeps the resulting size in _currentScale. It listens to
 * the health only while enabled, and enabling brings back the original size, so a reused blob does
 * not inherit the old one.
 */
#include "game/agents/enemies/animators/BlobScaleController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void BlobScaleController::Reflect(TypeBuilder<BlobScaleController>& builder) {
    builder.Field("BlobHealth", &BlobScaleController::BlobHealth)
        .Field("MinScale", &BlobScaleController::MinScale);
}

void BlobScaleController::OnCreate() {
    _beginScale = GetTransform().LocalScale();
    _currentScale = _beginScale;
}

void BlobScaleController::OnEnable() {
    if (HealthBase* health = BlobHealth.Get())
        health->OnHealthChanged.Subscribe(this, &BlobScaleController::OnHealthChanged);
    GetTransform().SetLocalScale(_beginScale);
    _currentScale = _beginScale;
}

void BlobScaleController::OnDisable() {
    if (HealthBase* health = BlobHealth.Get())
        health->OnHealthChanged.Unsubscribe(this, &BlobScaleController::OnHealthChanged);
    _currentScale = _beginScale;
}

void BlobScaleController::OnHealthChanged(int32_t) {
    const HealthBase* health = BlobHealth.Get();
    // At MinScale the size stays put until a disable or enable resets it.
    if (health == nullptr || _currentScale.x <= MinScale) return;
    const float ratio = health->GetMaxHealth() > 0.0f
                            ? Mathf::Clamp01(health->CurrentHealth() / health->GetMaxHealth())
                            : 0.0f;
    // With an original x of 1, a MinScale of 0.4 and half health this gives 0.4 + 0.6 * 0.5 = 0.7,
    // used on all three axes. A maximum health of zero counts as no health and gives MinScale.
    const float size = MinScale + (_beginScale.x - MinScale) * ratio;
    _currentScale = {size, size, size};
    GetTransform().SetLocalScale(_currentScale);
}

}  // namespace halvorn

/*
 * Turns the player's touch on a captive into a place in the trail. The civilian that owns the
 * collider is looked up once among the parents on creation; a touch while uncollected then asks
 * the world's trail to take it. When the trail accepts, the haptic pulse, the content responses
 * and the collected flag follow.
 */
#include "game/civilians/CivilianCollectCollider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianTrail.h"
#include "game/services/Haptics.h"

namespace halvorn {

void CivilianCollectCollider::Reflect(TypeBuilder<CivilianCollectCollider>& builder) {
    builder.Field("OnCollected", &CivilianCollectCollider::OnCollected)
        .Operation("SetIsCollected", &CivilianCollectCollider::SetIsCollected);
}

void CivilianCollectCollider::OnCreate() {
    if (auto* civilian = GetGameObject().GetComponentInParent<CivilianAIController>())
        _aiController = civilian->Handle<CivilianAIController>();
}

void CivilianCollectCollider::OnDisable() {
    IsCollected = false;
}

void CivilianCollectCollider::OnCollide() {
    CivilianAIController* civilian = _aiController.Get();
    if (IsCollected || civilian == nullptr) return;
    // A full trail refuses without a word; the next touch asks again.
    if (!CivilianTrail::Of(GetWorld()).AddCivilianToFollow(*civilian)) return;
    Haptics::Of(GetWorld()).Trigger(HapticTypes::LightImpact);
    OnCollected.Invoke();
    // Set after the responses, so they still see the civilian as uncollected while they run.
    IsCollected = true;
}

}  // namespace halvorn

/*
 * Finds the weapon's target around the selector's own object. On a search frame an overlap query
 * fills a fixed buffer, unsuitable colliders are dropped, and the closest of the rest, or null,
 * goes to SetTarget. On the frames between, the last target stays.
 */
#include "game/weapons/TargetSelectorInSphere.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void TargetSelectorInSphere::Reflect(TypeBuilder<TargetSelectorInSphere>& builder) {
    builder.Base<WeaponTargetSelector>().Field("HitLayers", &TargetSelectorInSphere::HitLayers);
}

void TargetSelectorInSphere::UpdateCurrentTarget(float range) {
    if (!IsSearchFrame()) return;
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) return;
    const Vector3 origin = GetTransform().Position();
    const size_t count = physics->OverlapSphere(origin, range, _hits, HitLayers);
    // The empty answer is written here and again below: listeners hear it twice, as they always have.
    if (count == 0) SetTarget(nullptr);

    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
        GameObject& object = _hits[i]->GetGameObject();
        auto* hittable = object.GetComponent<IHittable>();
        if (hittable == nullptr) continue;
        // A hittable that is not a HealthBase has no life to ask about, so it stays a candidate.
        if (auto* health = dynamic_cast<HealthBase*>(hittable); health != nullptr && !health->IsAlive())
            continue;
        const Vector3 position = object.GetTransform().Position();
        const float dx = position.x - origin.x;
        const float dz = position.z - origin.z;
        // The squared distance ranks the same without a root: offsets 3 and 4 give 25 and beat 1
        // and 5 with 26. On a tie the earlier hit stays.
        const float distance = dx * dx + dz * dz;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &object.GetTransform();
        }
    }
    SetTarget(nearest);
}

}  // namespace halvorn

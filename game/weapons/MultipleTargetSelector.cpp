/*
 * Gathers living targets with a sphere query and makes the first of them the current target. The
 * work is done only on search frames; between them Targets and the current target stay as they
 * were, so readers of the list must expect handles that have since emptied.
 */
#include "game/weapons/MultipleTargetSelector.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void MultipleTargetSelector::Reflect(TypeBuilder<MultipleTargetSelector>& builder) {
    builder.Base<WeaponTargetSelector>().Field("HitLayers", &MultipleTargetSelector::HitLayers);
}

void MultipleTargetSelector::UpdateCurrentTarget(float range) {
    if (!IsSearchFrame()) return;
    Targets.clear();
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) return;
    const Transform& node = GetTransform();
    const Vector3 origin = node.Position();
    // With a range of 8 the centre lies 2 ahead and the radius is 4, reaching 6 ahead and 2
    // behind.
    for (Collider* collider :
         physics->OverlapSphere(origin + node.Forward() * (range * 0.25f), range * 0.5f, HitLayers)) {
        const auto* health = collider->GetComponent<HealthBase>();
        if (health != nullptr && health->IsAlive()) Targets.push_back(collider->Handle<Collider>());
    }
    if (Targets.size() > SORT_ABOVE) {
        // The handles were filled just above, so they are dereferenced unchecked. Squared lengths
        // give the same order as distances without a root.
        std::stable_sort(Targets.begin(), Targets.end(),
                         [origin](const Ref<Collider>& a, const Ref<Collider>& b) {
                             return (a->GetTransform().Position() - origin).SqrLength() <
                                    (b->GetTransform().Position() - origin).SqrLength();
                         });
    }
    // With five targets or fewer this need not be the nearest one.
    SetTarget(Targets.empty() ? nullptr : &Targets.front()->GetTransform());
}

}  // namespace halvorn

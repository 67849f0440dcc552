/*
 * Pairs stands with enemy points by index and answers how many pairs are active or inactive, and
 * which point is the n-th of them. Both queries use the same test, so indexes below TurretCount
 * are valid for EnemyPoint until a stand or point changes.
 */
#include "game/agents/enemies/EnemyPointHolder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void EnemyPointHolder::Reflect(TypeBuilder<EnemyPointHolder>& builder) {
    builder.Field("Stands", &EnemyPointHolder::Stands).Field("EnemyPoints", &EnemyPointHolder::EnemyPoints);
}

namespace {

// A destroyed stand is neither locked nor unlocked: it is gone.
bool Counts(const Ref<GameObject>& stand, const Ref<Transform>& point, bool active) {
    const GameObject* object = stand.Get();
    return object != nullptr && point.Get() != nullptr && object->ActiveInHierarchy() == active;
}

}  // namespace

size_t EnemyPointHolder::TurretCount(bool active) const {
    size_t count = 0;
    for (size_t i = 0; i < Stands.size() && i < EnemyPoints.size(); ++i) {
        if (Counts(Stands[i], EnemyPoints[i], active)) ++count;
    }
    return count;
}

Transform* EnemyPointHolder::EnemyPoint(bool active, size_t index) const {
    for (size_t i = 0; i < Stands.size() && i < EnemyPoints.size(); ++i) {
        if (!Counts(Stands[i], EnemyPoints[i], active)) continue;
        // The index counts matching pairs only. With stands active, inactive, active, index 1 of
        // the active ones gives the third point.
        if (index-- == 0) return EnemyPoints[i].Get();
    }
    return nullptr;
}

}  // namespace halvorn

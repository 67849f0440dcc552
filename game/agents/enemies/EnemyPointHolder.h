#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/agents/enemies/ITurretHolder.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;
class Transform;

// The turret stands of a base as enemies see them: each stand is unlocked while its object is active in
// the scene (its unlock area shows it), and each has the point in front of it where enemies strike.
// `Stands` and `EnemyPoints` go in the same order; a stand without a point is left out.
class EnemyPointHolder : public Component, public ITurretHolder {
public:
    std::vector<Ref<GameObject>> Stands;
    std::vector<Ref<Transform>> EnemyPoints;

    static void Reflect(TypeBuilder<EnemyPointHolder>& builder);

    size_t TurretCount(bool active) const override;
    Transform* EnemyPoint(bool active, size_t index) const override;
};

}  // namespace halvorn

#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Marks a place in the field where enemies come out.
class EnemySpawnPoint : public Component {
public:
    static void Reflect(TypeBuilder<EnemySpawnPoint>&) {}
};

}  // namespace halvorn

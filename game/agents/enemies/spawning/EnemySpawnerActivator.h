#pragma once

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Decides, through what the scene binds to its event, whether the base's spawner runs: once when it
// starts, and again whenever the scene asks.
class EnemySpawnerActivator : public Component {
public:
    ResponseList ControllingEvent;

    static void Reflect(TypeBuilder<EnemySpawnerActivator>& builder);

    void OnStart() override { CheckBase(); }
    void CheckBase() { ControllingEvent.Invoke(); }
};

}  // namespace halvorn

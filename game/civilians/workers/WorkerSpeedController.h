#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;

// The speed tracks of a base's workers, kept together for the upgrade pad; the workers read their own.
class WorkerSpeedController : public Component {
public:
    std::vector<UpgradableSo*> SpeedUpgrades;

    static void Reflect(TypeBuilder<WorkerSpeedController>& builder);
};

}  // namespace halvorn

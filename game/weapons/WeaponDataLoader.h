#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class UpgradableSo;

// Reads the saved level of every weapon's upgrade track on its first frame, in list order.
class WeaponDataLoader : public Component {
public:
    std::vector<UpgradableSo*> WeaponUpgrades;

    static void Reflect(TypeBuilder<WeaponDataLoader>& builder);

    void OnStart() override;
};

}  // namespace halvorn

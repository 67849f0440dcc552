#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;

// Loads the saved levels of upgradable values as the scene is created, before any first frame, so that
// everything reading those values on its first frame (move speed, capacities, health) sees the saved
// level rather than the default.
class DataLoadManager : public Component {
public:
    // Loaded in list order.
    std::vector<UpgradableSo*> DataToBeLoaded;

    static void Reflect(TypeBuilder<DataLoadManager>& builder);

    void OnCreate() override;
};

}  // namespace halvorn

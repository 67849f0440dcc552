#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UnlockableSo;
class UpgradableSo;

// Wipes the progress of areas and upgrades (a developer button, a "start over" response). The wipe
// takes effect at the next start: values in memory stay as they are, and every wiped value stops saving
// for the rest of the run, so nothing bought in the meantime is written back.
class DataSaveDeleter : public Component {
public:
    std::vector<UpgradableSo*> UpgradableSos;
    std::vector<UnlockableSo*> UnlockableSos;

    static void Reflect(TypeBuilder<DataSaveDeleter>& builder);

    // Upgrade levels first, then the areas: each unlock flag with the paid amount and the watched
    // adverts of its area.
    void DeleteSave();
};

}  // namespace halvorn

/*
 * Removes the saves of two lists, upgrades and unlockable areas, from the world's save store. Both
 * lists pass through one helper template, so they treat empty entries alike. Nothing is wiped
 * until DeleteSave is called, directly or as the operation named in Reflect.
 */
#include "game/economy/upgrades/DataSaveDeleter.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// Works for an element type that has DeleteSave(SaveStore&). The list name serves only the
// warning, whose index counts from 0: a gap in third place reads "UpgradableSos entry 2 is empty".
template <class T>
void DeleteEach(const std::vector<T*>& list, const char* listName, SaveStore& store,
                const GameObject& context) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nullptr) {
            EditorDebug::LogWarning(std::string("DataSaveDeleter: ") + listName + " entry " +
                                        FormatInt(static_cast<int64_t>(i)) + " is empty",
                                    &context);
            continue;
        }
        list[i]->DeleteSave(store);
    }
}

}  // namespace

void DataSaveDeleter::DeleteSave() {
    SaveStore& store = GetWorld().Save();
    DeleteEach(UpgradableSos, "UpgradableSos", store, GetGameObject());
    DeleteEach(UnlockableSos, "UnlockableSos", store, GetGameObject());
}

void DataSaveDeleter::Reflect(TypeBuilder<DataSaveDeleter>& builder) {
    builder.Field("UpgradableSos", &DataSaveDeleter::UpgradableSos)
        .Field("UnlockableSos", &DataSaveDeleter::UnlockableSos)
        .Operation("DeleteSave", &DataSaveDeleter::DeleteSave);
}

}  // namespace halvorn

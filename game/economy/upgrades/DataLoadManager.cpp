/*
 * Hands the world's save store to each listed upgradable value in turn, once, when the component
 * is created. There is no later reload here, so a value added to the list afterwards is not picked
 * up.
 */
#include "game/economy/upgrades/DataLoadManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void DataLoadManager::OnCreate() {
    SaveStore& store = GetWorld().Save();
    for (size_t i = 0; i < DataToBeLoaded.size(); ++i) {
        UpgradableSo* data = DataToBeLoaded[i];
        if (data == nullptr) {
            EditorDebug::LogWarning(
                "DataLoadManager: DataToBeLoaded entry " + FormatInt(static_cast<int64_t>(i)) + " is empty",
                &GetGameObject());
            // An empty entry costs only itself; the entries after it are still loaded.
            continue;
        }
        data->Load(store);
    }
}

void DataLoadManager::Reflect(TypeBuilder<DataLoadManager>& builder) {
    builder.Field("DataToBeLoaded", &DataLoadManager::DataToBeLoaded);
}

}  // namespace halvorn

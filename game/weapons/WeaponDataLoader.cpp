/*
 * Loads the listed upgrade tracks from the world's save when the component starts.
 */
#include "game/weapons/WeaponDataLoader.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void WeaponDataLoader::Reflect(TypeBuilder<WeaponDataLoader>& builder) {
    builder.Field("WeaponUpgrades", &WeaponDataLoader::WeaponUpgrades);
}

void WeaponDataLoader::OnStart() {
    for (UpgradableSo* track : WeaponUpgrades) {
        // Empty slots in the list are skipped, and the rest still load.
        if (track != nullptr) track->Load(GetWorld().Save());
    }
}

}  // namespace halvorn

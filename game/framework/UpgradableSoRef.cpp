#include "game/framework/UpgradableSoRef.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

// The value in focus is chosen at run time by the panels; the asset file only names the asset.
void UpgradableSoRef::Reflect(TypeBuilder<UpgradableSoRef>&) {}

}  // namespace halvorn

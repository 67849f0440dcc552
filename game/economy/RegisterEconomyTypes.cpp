#include "game/economy/RegisterEconomyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/IncrementalValue.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void RegisterEconomyTypes(TypeRegistry& registry) {
    registry.RegisterEnum<IncrementType>("IncrementType", {{"ManualEntry", IncrementType::ManualEntry},
                                                           {"Linear", IncrementType::Linear},
                                                           {"Exponential", IncrementType::Exponential}});
    registry.Register<UpgradableSo>("UpgradableSo");
}

}  // namespace halvorn

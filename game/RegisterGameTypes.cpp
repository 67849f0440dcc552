#include "game/RegisterGameTypes.h"

#include "game/framework/RegisterFrameworkTypes.h"

namespace halvorn {

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterFrameworkTypes(registry);
}

}  // namespace halvorn

#include "game/services/RegisterServicesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/RemoteManager.h"
#include "game/services/RemoteObjectEnabler.h"

namespace halvorn {

void RegisterServicesTypes(TypeRegistry& registry) {
    registry.Register<RemoteManager>("RemoteManager");
    registry.Register<RemoteObjectEnabler>("RemoteObjectEnabler");
}

}  // namespace halvorn

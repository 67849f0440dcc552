#include "engine/render/RegisterRenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace halvorn {

void RegisterRenderTypes(TypeRegistry& registry) { registry.Register<MeshRenderer>("MeshRenderer"); }

}  // namespace halvorn

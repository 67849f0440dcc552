#pragma once

namespace halvorn {

class TypeRegistry;

// After the render types: interface widgets draw through the renderer.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace halvorn

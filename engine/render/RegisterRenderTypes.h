/*
 * Declares the call that registers the render types; TypeRegistry is only forward declared.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace halvorn

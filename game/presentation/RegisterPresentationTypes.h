/*
 * Declares the presentation registration, which needs TypeRegistry only by reference.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterPresentationTypes(TypeRegistry& registry);

}  // namespace halvorn

/*
 * Declares the one call that registers the unlock types.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterUnlockTypes(TypeRegistry& registry);

}  // namespace halvorn

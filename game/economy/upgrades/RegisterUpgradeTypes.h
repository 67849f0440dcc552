/*
 * Declares the one call that registers the upgrade types.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterUpgradeTypes(TypeRegistry& registry);

}  // namespace halvorn

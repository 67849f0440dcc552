/*
 * Declares the single call that registers the player's types.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterPlayerTypes(TypeRegistry& registry);

}  // namespace halvorn

/*
 * The shared key is a compile-time constant, so there is no per-object data to reflect and Reflect
 * stays empty.
 */
#include "game/framework/SaveKeyManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void SaveKeyManager::Reflect(TypeBuilder<SaveKeyManager>&) {}

}  // namespace halvorn

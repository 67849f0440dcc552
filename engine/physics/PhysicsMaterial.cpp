/*
 * Registers a material's bounce, friction and combine rule with the reflection builder, under the
 * names given here.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void PhysicsMaterial::Reflect(TypeBuilder<PhysicsMaterial>& builder) {
    builder.Field("Bounciness", &PhysicsMaterial::Bounciness)
        .Field("Friction", &PhysicsMaterial::Friction)
        .Field("Combine", &PhysicsMaterial::Combine);
}

}  // namespace halvorn

/*
 * Describes a resource type's data to the reflection system, pairing a string key with each
 * member.
 */
#include "game/economy/resources/ResourceSo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

void ResourceSo::Reflect(TypeBuilder<ResourceSo>& builder) {
    // The keys are separate strings, so renaming a member does not change its key.
    builder.Field("SaveKey", &ResourceSo::SaveKey)
        .Field("Name", &ResourceSo::Name)
        .Field("Icon", &ResourceSo::Icon)
        .Field("Object", &ResourceSo::Object)
        .Field("TextSpriteIndex", &ResourceSo::TextSpriteIndex)
        .Field("Value", &ResourceSo::Value);
}

}  // namespace halvorn

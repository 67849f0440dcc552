#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ObjectTemplate;

// One resource type: money, gems, bullets, an ore. Amounts of it live in an inventory element; its
// physical items are instances of `Object`.
class ResourceSo : public DataAsset {
public:
    // The second half of the inventory save key.
    std::string SaveKey;
    std::string Name;
    std::string Icon;
    // The template of the physical item; it carries a ResourceObject.
    const ObjectTemplate* Object = nullptr;
    // The type's icon in the sprite set that rich text draws inline.
    int32_t TextSpriteIndex = 0;
    // What one item adds to the inventory.
    int32_t Value = 1;

    static void Reflect(TypeBuilder<ResourceSo>& builder);
};

}  // namespace halvorn

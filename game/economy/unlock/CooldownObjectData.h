#pragma once

#include <string>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The balance of one reusable paid action: its base price, how long it rests after use, and the suffix
// of its analytics events.
class CooldownObjectData : public DataAsset {
public:
    float Cooldown = 0.0f;
    float Cost = 0.0f;
    std::string EventKey;

    static void Reflect(TypeBuilder<CooldownObjectData>& builder);
};

}  // namespace halvorn

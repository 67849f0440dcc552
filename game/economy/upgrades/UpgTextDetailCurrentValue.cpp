/*
 * Describes a value text's settings, its type, prefix and suffix, to the reflection builder under
 * their member names.
 */
#include "game/economy/upgrades/UpgTextDetailCurrentValue.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void UpgTextDetailCurrentValue::Reflect(TypeBuilder<UpgTextDetailCurrentValue>& builder) {
    builder.Field("Type", &UpgTextDetailCurrentValue::Type)
        .Field("Prefix", &UpgTextDetailCurrentValue::Prefix)
        .Field("Suffix", &UpgTextDetailCurrentValue::Suffix);
}

}  // namespace halvorn

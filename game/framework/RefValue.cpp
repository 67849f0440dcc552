/*
 * Raises the change event; TypedRefValue calls it after storing, so listeners read the new value.
 */
#include "game/framework/RefValue.h"

namespace halvorn {

void RefValue::ValueHasChanged() {
    OnValueChanged.Invoke();
}

}  // namespace halvorn

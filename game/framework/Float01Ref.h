#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A fraction: fill amounts, normalised speeds. Kept inside [0, 1] at every write so that readers can
// use it as a lerp factor or a bar fill without clamping it themselves.
class Float01Ref : public RefValue {
public:
    Float01Ref() = default;
    explicit Float01Ref(float initial) : _value(Clamp(initial)) {}

    static void Reflect(TypeBuilder<Float01Ref>& builder);
    float Value() const { return _value; }
    void SetValue(float value);

    // A NaN becomes 0: it is neither below 0 nor above 1, and letting it through would break the
    // promise every reader relies on.
    static float Clamp(float value);

private:
    float _value = 0.0f;
};

}  // namespace halvorn

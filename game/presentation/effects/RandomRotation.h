#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Turns props to a random multiple of Sensitivity degrees on the chosen axes, so that copies of one
// rock or crate do not all sit the same way.
class RandomRotation : public Component {
public:
    bool X = false;
    bool Y = true;
    bool Z = false;
    bool RandomizeOnEnable = true;
    int32_t Sensitivity = 90;  // degrees

    static void Reflect(TypeBuilder<RandomRotation>& builder);

    void Randomize();

    void OnEnable() override;

private:
    float RandomAngle();
};

}  // namespace halvorn

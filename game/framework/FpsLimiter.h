#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Caps the frame rate when created: phones otherwise render as fast as they can and run hot.
class FpsLimiter : public Component {
public:
    int TargetFps = 60;

    static void Reflect(TypeBuilder<FpsLimiter>& builder);
    void OnCreate() override;
};

}  // namespace halvorn

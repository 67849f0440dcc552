#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A sprite on the interface, tinted, optionally filled only in part (bars, rings).
class Image : public Component {
public:
    std::string Sprite;
    Color Tint = Color::White();
    // 0..1: how much of the sprite is drawn.
    float FillAmount = 1.0f;
    bool RaycastTarget = true;

    static void Reflect(TypeBuilder<Image>& builder);
};

}  // namespace halvorn

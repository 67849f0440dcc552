#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };

// A sprite on the interface, tinted, optionally filled only in part (bars, rings).
class Image : public Component {
public:
    std::string Sprite;
    Color Tint = Color::White();
    // 0..1: how much of the sprite is drawn.
    float FillAmount = 1.0f;
    FillMethod Method = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top,
    // 1 right, 2 bottom, 3 left.
    int32_t FillOrigin = 0;
    // Radial fills only.
    bool FillClockwise = true;
    bool RaycastTarget = true;

    static void Reflect(TypeBuilder<Image>& builder);
};

}  // namespace halvorn

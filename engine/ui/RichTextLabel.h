#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

enum class TextAlignment : uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A text with inline tags ("<sprite=N>", "<color=#RRGGBB>...</color>", line breaks), on the interface
// or over a scene object. The game writes the text; the interface renderer lays it out in the object's
// rectangle. Inline sprites keep their own colours and take the label's alpha.
class RichTextLabel : public Component {
public:
    // Canvas units from the top of the tallest letters to the bottom of the lowest.
    float FontSize = 36.0f;
    Color TextColor = Color::White();
    TextAlignment Alignment = TextAlignment::Center;
    // Lines longer than the rectangle break at spaces (and between CJK characters).
    bool WordWrap = false;
    // Labels let presses through by default, so that a price over the field never stops the joystick.
    bool RaycastTarget = false;

    static void Reflect(TypeBuilder<RichTextLabel>& builder);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    void SetColor(Color color) { TextColor = color; }

private:
    std::string _text;
};

}  // namespace halvorn

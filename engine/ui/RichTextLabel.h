#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A text with inline tags ("<sprite=N>", "<color=#RRGGBB>...</color>", line breaks), on the interface
// or over a scene object. The game writes the text; the renderer lays it out.
class RichTextLabel : public Component {
public:
    static void Reflect(TypeBuilder<RichTextLabel>& builder);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace halvorn

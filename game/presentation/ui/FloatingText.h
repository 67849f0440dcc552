#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class RectTransform;
class RichTextLabel;

// One text of FloatingTexts: from where it is shown it rises RISE canvas units and fades out, both over
// ANIMATION_SECONDS with an exponential ease-in, and goes back to the pool LIFETIME_SECONDS after it was
// shown. All on real time, so a paused or slowed game still clears its texts.
class FloatingText : public Component {
public:
    static constexpr float RISE = 150.0f;
    static constexpr float ANIMATION_SECONDS = 1.0f;
    static constexpr float LIFETIME_SECONDS = 2.0f;

    Ref<RichTextLabel> Text;

    static void Reflect(TypeBuilder<FloatingText>& builder);

    // `position` in canvas units from the bottom-left corner of the texts' layer.
    void Show(Vector2 position, std::string_view text, Color color);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Animate();

    Ref<RectTransform> _rect;
    Color _color = Color::White();
    Color _fadeOutColor = Color::Clear();
    Vector2 _start;
    float _elapsed = 0.0f;
    bool _shown = false;
};

}  // namespace halvorn

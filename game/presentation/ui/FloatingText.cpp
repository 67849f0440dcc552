/*
 * Plays one pooled text at a time: Show resets the state left by the previous use, then OnUpdate
 * advances the clock and redraws until the lifetime is over and the object goes back to the pool.
 */
#include "game/presentation/ui/FloatingText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace halvorn {

void FloatingText::OnCreate() {
    if (auto* rect = GetComponent<RectTransform>()) _rect = rect->Handle<RectTransform>();
}

void FloatingText::Show(Vector2 position, std::string_view text, Color color) {
    _start = position;
    _color = color;
    _fadeOutColor = color.WithAlpha(0.0f);
    _elapsed = 0.0f;
    _shown = true;
    if (RichTextLabel* label = Text.Get()) label->SetText(std::string(text));
    // Drawn at once with no time elapsed, so the place and colour of the previous use are not seen
    // before the next update.
    Animate();
}

void FloatingText::OnUpdate() {
    if (!_shown) return;
    _elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    if (_elapsed >= LIFETIME_SECONDS) {
        // Cleared before the return, so a further update cannot return the same object twice.
        _shown = false;
        GetWorld().Pool().Return(GetGameObject());
        return;
    }
    Animate();
}

void FloatingText::Animate() {
    // The clamp holds the text at its end state, fully risen and clear, from ANIMATION_SECONDS
    // until LIFETIME_SECONDS.
    const float eased = EvaluateEase(Ease::InExpo, Mathf::Clamp01(_elapsed / ANIMATION_SECONDS));
    if (RectTransform* rect = _rect.Get()) rect->AnchoredPosition = {_start.x, _start.y + RISE * eased};
    if (RichTextLabel* label = Text.Get()) label->TextColor = Color::Lerp(_color, _fadeOutColor, eased);
}

void FloatingText::Reflect(TypeBuilder<FloatingText>& builder) {
    builder.Field("Text", &FloatingText::Text);
}

}  // namespace halvorn

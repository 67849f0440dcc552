/*
 * Two components answer the pointer events of the Button on their own object, one with scale and
 * haptics, the other with haptics alone. Both subscribe in OnEnable, keep a handle to the button,
 * and unsubscribe through that handle in OnDisable. Interactable is read at the moment of the
 * press, so a change made while subscribed counts at once.
 */
#include "game/presentation/ui/ButtonClickFeedbacks.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/services/Haptics.h"

namespace halvorn {

void ButtonClickFeedbacks::OnEnable() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) return;
    _button = button->Handle<Button>();
    button->PointerDown.Subscribe(this, &ButtonClickFeedbacks::Down);
    button->PointerUp.Subscribe(this, &ButtonClickFeedbacks::Up);
}

void ButtonClickFeedbacks::OnDisable() {
    if (Button* button = _button.Get()) {
        button->PointerDown.Unsubscribe(this, &ButtonClickFeedbacks::Down);
        button->PointerUp.Unsubscribe(this, &ButtonClickFeedbacks::Up);
    }
    _button = Ref<Button>();
}

void ButtonClickFeedbacks::Down() {
    const Button* button = _button.Get();
    if (button == nullptr || !button->Interactable) return;
    Transform& node = GetTransform();
    // A release tween still running would overwrite the pressed scale on its next step, so it is
    // killed before the scale is set.
    GetWorld().Tweens().KillTweensOf(&node);
    node.SetLocalScale(Vector3::One() * PRESSED_SCALE);
    Haptics::Of(GetWorld()).Trigger(HapticTypes::MediumImpact);
}

// Interactable is not checked here, so a button switched off while held down still returns to full
// size.
void ButtonClickFeedbacks::Up() {
    Transform& node = GetTransform();
    GetWorld().Tweens().KillTweensOf(&node);
    NodeTweens::Scale(GetWorld().Tweens(), node, 1.0f, RELEASE_SECONDS)
        .SetEase(Ease::OutBack, RELEASE_OVERSHOOT);
}

void ButtonClickFeedbacks::Reflect(TypeBuilder<ButtonClickFeedbacks>&) {}

void ButtonClickHaptic::OnEnable() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) return;
    _button = button->Handle<Button>();
    button->PointerDown.Subscribe(this, &ButtonClickHaptic::Down);
}

void ButtonClickHaptic::OnDisable() {
    // An empty handle means that no Button was found on enable or that it has gone since; either
    // way there is nothing to unsubscribe from.
    if (Button* button = _button.Get()) button->PointerDown.Unsubscribe(this, &ButtonClickHaptic::Down);
    _button = Ref<Button>();
}

void ButtonClickHaptic::Down() {
    const Button* button = _button.Get();
    if (button != nullptr && button->Interactable) Haptics::Of(GetWorld()).Trigger(HapticTypes::MediumImpact);
}

void ButtonClickHaptic::Reflect(TypeBuilder<ButtonClickHaptic>&) {}

}  // namespace halvorn

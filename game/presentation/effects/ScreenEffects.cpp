/*
 * Tints one overlay image through a single tween handle, so a new effect replaces the running one.
 * The effects set the starting tint and the touch blocking, then leave the tween itself to
 * TweenTo. Both fades block touches before they start and lift the block in the tween's completion
 * callback, while a flash leaves blocking as it is.
 */
#include "game/presentation/effects/ScreenEffects.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace halvorn {

void ScreenEffects::Reflect(TypeBuilder<ScreenEffects>& builder) {
    builder.Field("ScreenEffectImage", &ScreenEffects::ScreenEffectImage)
        .Operation("SetColor", &ScreenEffects::SetColor);
}

void ScreenEffects::OnCreate() {
    SetBlocking(false);
}

void ScreenEffects::OnDestroy() {
    _tween.Kill();
}

bool ScreenEffects::IsBlockingTouches() const {
    const Image* image = ScreenEffectImage.Get();
    return image != nullptr && image->RaycastTarget;
}

void ScreenEffects::SetBlocking(bool blocking) {
    if (Image* image = ScreenEffectImage.Get()) image->RaycastTarget = blocking;
}

TweenHandle ScreenEffects::TweenTo(Color target, float duration) {
    _tween.Kill();
    // The tween's callbacks hold the image's handle and check it on each call, so the tween can
    // outlast the image: a missing one reads as clear and takes no writes.
    const Ref<Image> overlay = ScreenEffectImage;
    _tween = GetWorld().Tweens().To(
        [overlay] { return overlay.Get() != nullptr ? overlay->Tint : Color::Clear(); },
        [overlay](Color value) {
            if (Image* image = overlay.Get()) image->Tint = value;
        },
        target, duration);
    return _tween;
}

void ScreenEffects::Flash(Color color, float maxAlpha, float duration) {
    _tween.Kill();
    // The alpha of color is dropped; maxAlpha is the opacity the flash starts from.
    SetColor({color.r, color.g, color.b, maxAlpha});
    TweenTo(Color::Clear(), duration);
}

void ScreenEffects::FadeAndReturn(Color color, float duration) {
    SetBlocking(true);
    _tween.Kill();
    SetColor(Color::Clear());
    const Ref<ScreenEffects> self = Handle<ScreenEffects>();
    // Each of the two loops takes half of duration: 1 second gives 0.5 to reach color and 0.5 to
    // return to clear.
    TweenTo(color, duration * 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([self] {
        if (ScreenEffects* effects = self.Get()) effects->SetBlocking(false);
    });
}

void ScreenEffects::FadeTo(Color color, float duration) {
    SetBlocking(true);
    _tween.Kill();
    const Ref<ScreenEffects> self = Handle<ScreenEffects>();
    TweenTo(color, duration).OnComplete([self] {
        if (ScreenEffects* effects = self.Get()) effects->SetBlocking(false);
    });
}

void ScreenEffects::SetColor(Color color) {
    if (Image* image = ScreenEffectImage.Get()) image->Tint = color;
}

}  // namespace halvorn

#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/HalvornSingleton.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Image;

// A colour laid over the whole screen: a flash that fades, and fades to a colour and back (a change
// of world). While a fade runs the overlay takes every touch, so nothing is steered through it.
class ScreenEffects : public HalvornSingleton<ScreenEffects> {
public:
    static constexpr std::string_view TYPE_NAME = "ScreenEffects";

    Ref<Image> ScreenEffectImage;

    static void Reflect(TypeBuilder<ScreenEffects>& builder);

    void Flash(Color color, float maxAlpha, float duration);
    void FadeAndReturn(Color color, float duration);
    void FadeTo(Color color, float duration);
    void SetColor(Color color);

    bool IsBlockingTouches() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetBlocking(bool blocking);
    TweenHandle TweenTo(Color target, float duration);

    TweenHandle _tween;
};

}  // namespace halvorn

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class MeshRenderer;
class SharedMaterial;

// Colour flashes on a model: a soft tween of its colours, a hard swap of its materials for the flashing
// material, or blinking it out. Gameplay says when; this only knows how.
//
// The renderers are the ones below this object when it is created (the hard flash and the colours take
// those that were active then, blinking takes all of them).
class MaterialFX : public Component {
public:
    // What a hard flash paints the model with; its colour is set to the flash's at each flash.
    SharedMaterial* FlashingMaterial = nullptr;

    static void Reflect(TypeBuilder<MaterialFX>& builder);

    // Tweens every colour to `target` and back, `flickCount` times, `flickTime` seconds each way. A new
    // call stops the colour tweens already running.
    void SmoothFlick(Color target, int32_t flickCount, float flickTime);
    // Swaps in the flashing material for half of each of `flickCount` flashes of `flickDuration` real
    // seconds. Ignored while a flash runs.
    void FlickMaterial(Color flickerColor, int32_t flickCount, float flickDuration);
    // Hides and shows the model `flickCount` times in `flickDuration` game seconds each.
    void InvisibleFlick(int32_t flickCount, float flickDuration);
    void SetColorImmediately(Color color);
    void SetColor(MeshRenderer& renderer, Color color);
    void SetColorSmoothly(Color target, float duration);
    void SetMaterials(SharedMaterial* material);
    // Ends a running hard flash now, with the model's own materials back.
    void StopFlicker();

    bool IsFlickering() const { return _flickerActive; }
    bool IsInvisibleFlickering() const { return _invisibleFlickActive; }
    size_t MeshRendererCount() const { return _meshRenderers.size(); }

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Remembered {
        Ref<MeshRenderer> Renderer;
        SharedMaterial* Shared = nullptr;
        MaterialProperties Own;
    };

    void StopColorTweens();
    void ShowFlash(bool flashing);
    void ShowAll();
    Routine Flicker(int32_t count, float duration);
    Routine Blink(int32_t count, float duration);

    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    std::vector<TweenHandle> _smoothFlickTweens;
    std::vector<Remembered> _remembered;
    RoutineHandle _flicker;
    RoutineHandle _blink;
    bool _flickerActive = false;
    bool _invisibleFlickActive = false;
};

}  // namespace halvorn

/*
 * ChangeColor starts two changes with the same duration: the MaterialFX is sent to TargetColor,
 * and a tween owned here takes the renderer's emission to black. Each is skipped when its
 * reference is empty, so either works without the other.
 */
#include "game/presentation/effects/WaypointColorChanger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/effects/MaterialFX.h"

namespace halvorn {

void WaypointColorChanger::Reflect(TypeBuilder<WaypointColorChanger>& builder) {
    builder.Field("MaterialFXComponent", &WaypointColorChanger::MaterialFXComponent)
        .Field("TargetColor", &WaypointColorChanger::TargetColor)
        .Field("Renderer", &WaypointColorChanger::Renderer)
        .Operation("ChangeColor", &WaypointColorChanger::ChangeColor);
}

void WaypointColorChanger::OnDestroy() {
    _glowTween.Kill();
}

void WaypointColorChanger::ChangeColor() {
    if (MaterialFX* effects = MaterialFXComponent.Get())
        effects->SetColorSmoothly(TargetColor, CHANGE_SECONDS);
    if (Renderer.Get() == nullptr) return;
    // A repeat call replaces the running glow tween, so that two of them do not write the emission
    // colour at once.
    _glowTween.Kill();
    const Ref<MeshRenderer> marker = Renderer;
    _glowTween = GetWorld().Tweens().To(
        [marker] {
            // A renderer that is gone or resolves no emission colour reads as black, which is also
            // the target, so there is nothing to fade.
            const MeshRenderer* renderer = marker.Get();
            return renderer != nullptr
                       ? renderer->ResolveColor(MaterialProperty::EmissionColor).value_or(Color::Black())
                       : Color::Black();
        },
        [marker](Color value) {
            if (MeshRenderer* renderer = marker.Get()) renderer->SetColor("_EmissionColor", value);
        },
        Color::Black(), CHANGE_SECONDS);
}

}  // namespace halvorn

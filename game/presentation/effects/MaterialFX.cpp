/*
 * Gives a model its short visual effects: colour tweens, flashes of a special material, and
 * blinking. They work on lists of renderers gathered once in OnCreate. Colour effects replace one
 * another through a shared list of tweens, whereas a flash runs as a routine that refuses a second
 * one and puts back the materials it remembered. Blinking switches the renderers off and on and
 * leaves their materials alone.
 */
#include "game/presentation/effects/MaterialFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// The fallback is the renderer's own BaseColor, used when no value can be resolved for the
// property.
Color ColorOf(const MeshRenderer& renderer) {
    return renderer.ResolveColor(MaterialProperty::BaseColor).value_or(renderer.BaseColor);
}

}  // namespace

void MaterialFX::Reflect(TypeBuilder<MaterialFX>& builder) {
    builder.Field("FlashingMaterial", &MaterialFX::FlashingMaterial)
        .Operation("SetColorImmediately", &MaterialFX::SetColorImmediately)
        .Operation("SetMaterials", &MaterialFX::SetMaterials)
        .Operation("StopFlicker", &MaterialFX::StopFlicker);
}

void MaterialFX::OnCreate() {
    std::vector<MeshRenderer*> found;
    // The search takes in inactive children too. All of them go into _renderers, for blinking, but
    // only those active now go into _meshRenderers, for colours and materials; a child activated
    // later is not painted.
    GetGameObject().GetComponentsInChildren(found, true);
    for (MeshRenderer* renderer : found) {
        _renderers.push_back(renderer->Handle<MeshRenderer>());
        if (renderer->GetGameObject().ActiveInHierarchy())
            _meshRenderers.push_back(renderer->Handle<MeshRenderer>());
    }
}

// A flash cut short by the pool or a deactivation must not leave the model painted, nor keep every
// later flash out.
void MaterialFX::OnDisable() {
    StopFlicker();
}

void MaterialFX::OnDestroy() {
    // The tweens live in the world's TweenManager and would otherwise run on after this component.
    StopColorTweens();
}

void MaterialFX::StopColorTweens() {
    for (TweenHandle& tween : _smoothFlickTweens) tween.Kill();
    _smoothFlickTweens.clear();
}

void MaterialFX::SmoothFlick(Color target, int32_t flickCount, float flickTime) {
    // Two tweens on one colour would overwrite each other at every update, so the earlier ones end
    // first.
    StopColorTweens();
    TweenManager& tweens = GetWorld().Tweens();
    for (const Ref<MeshRenderer>& handle : _meshRenderers) {
        if (handle.Get() == nullptr) continue;
        TweenHandle tween =
            tweens.To([handle] { return handle.Get() != nullptr ? ColorOf(*handle.Get()) : Color::White(); },
                      [handle](Color value) {
                          if (MeshRenderer* renderer = handle.Get()) renderer->SetColor("_BaseColor", value);
                      },
                      target, flickTime);
        // A yoyo loop is one leg, there or back, so a flick takes two. Three flicks with a
        // flickTime of 0.2 make 6 legs, 1.2 seconds in all, and end on the colour they began with.
        tween.SetLoops(2 * std::max(flickCount, 0), LoopType::Yoyo);
        _smoothFlickTweens.push_back(tween);
    }
}

void MaterialFX::FlickMaterial(Color flickerColor, int32_t flickCount, float flickDuration) {
    // A flash during a flash would remember the flashing material as the model's own, so it is
    // ignored until the first has ended.
    if (_flickerActive) return;
    if (FlashingMaterial == nullptr) {
        EditorDebug::LogWarning("MaterialFX has no FlashingMaterial", &GetGameObject());
        return;
    }
    // This is checked before the flag is set; otherwise the flag would stay up with no routine to
    // clear it.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The flag goes up before the routine starts, because the routine itself takes it down when it
    // ends. With a count of 0 it has nothing to wait for.
    _flickerActive = true;
    _remembered.clear();
    for (const Ref<MeshRenderer>& handle : _meshRenderers) {
        // Both the shared material and a copy of the renderer's own properties are kept, as both
        // are needed to restore the look.
        if (MeshRenderer* renderer = handle.Get())
            _remembered.push_back({handle, renderer->Shared, renderer->Material()});
    }
    FlashingMaterial->Properties.SetColor("_BaseColor", flickerColor);
    _flicker = StartRoutine(Flicker(flickCount, flickDuration));
}

void MaterialFX::ShowFlash(bool flashing) {
    for (const Remembered& remembered : _remembered) {
        MeshRenderer* renderer = remembered.Renderer.Get();
        if (renderer == nullptr) continue;
        if (flashing) {
            renderer->SetSharedMaterial(FlashingMaterial);
        } else {
            renderer->SetSharedMaterial(remembered.Shared);
            // The own properties go back last, so anything the change of shared material did to
            // them is overwritten.
            renderer->Material() = remembered.Own;
        }
    }
}

Routine MaterialFX::Flicker(int32_t count, float duration) {
    for (int32_t i = 0; i < count; ++i) {
        ShowFlash(true);
        // Half of each turn shows the flash and half the normal look: 3 turns of 0.2 seconds flash
        // for 0.1 each and take 0.6 in all. The last half is always the normal look, so nothing is
        // left to restore at the end.
        co_await WaitRealSeconds{duration * 0.5f};
        ShowFlash(false);
        co_await WaitRealSeconds{duration * 0.5f};
    }
    _flickerActive = false;
    _remembered.clear();
}

void MaterialFX::StopFlicker() {
    if (!_flickerActive) return;
    // The routine stops before the look is restored, so it cannot swap the flashing material in
    // again. The remembered looks are cleared only after ShowFlash has used them.
    StopRoutine(_flicker);
    ShowFlash(false);
    _remembered.clear();
    _flickerActive = false;
}

void MaterialFX::ShowAll() {
    for (const Ref<MeshRenderer>& handle : _renderers) {
        if (MeshRenderer* renderer = handle.Get()) renderer->SetEnabled(true);
    }
}

void MaterialFX::InvisibleFlick(int32_t flickCount, float flickDuration) {
    // The running blink goes on; it only starts from a visible model again.
    if (_invisibleFlickActive) ShowAll();
    if (!GetGameObject().ActiveInHierarchy()) return;
    _blink = StartRoutine(Blink(flickCount, flickDuration));
}

Routine MaterialFX::Blink(int32_t count, float duration) {
    _invisibleFlickActive = true;
    for (int32_t i = 0; i < count; ++i) {
        for (const Ref<MeshRenderer>& handle : _renderers) {
            if (MeshRenderer* renderer = handle.Get()) renderer->SetEnabled(false);
        }
        co_await WaitSeconds{duration * 0.5f};
        // Each turn ends visible, so a blink that runs to its end leaves the model showing. With a
        // count of 0 nothing is hidden.
        ShowAll();
        co_await WaitSeconds{duration * 0.5f};
    }
    _invisibleFlickActive = false;
}

void MaterialFX::SetColorImmediately(Color color) {
    // A tween still running would paint over this colour at its next update.
    StopColorTweens();
    for (const Ref<MeshRenderer>& handle : _meshRenderers) {
        if (MeshRenderer* renderer = handle.Get()) renderer->SetColor("_BaseColor", color);
    }
}

void MaterialFX::SetColor(MeshRenderer& renderer, Color color) {
    renderer.SetColor("_BaseColor", color);
}

void MaterialFX::SetColorSmoothly(Color target, float duration) {
    // The new tweens read the colour shown at this moment, so a change cut short goes on from
    // where it was. They run one way and stay at the target, unlike those of SmoothFlick.
    StopColorTweens();
    TweenManager& tweens = GetWorld().Tweens();
    for (const Ref<MeshRenderer>& handle : _meshRenderers) {
        if (handle.Get() == nullptr) continue;
        _smoothFlickTweens.push_back(
            tweens.To([handle] { return handle.Get() != nullptr ? ColorOf(*handle.Get()) : Color::White(); },
                      [handle](Color value) {
                          if (MeshRenderer* renderer = handle.Get()) renderer->SetColor("_BaseColor", value);
                      },
                      target, duration));
    }
}

void MaterialFX::SetMaterials(SharedMaterial* material) {
    // The same material goes to each renderer that was active at creation, and the former ones are
    // not remembered.
    for (const Ref<MeshRenderer>& handle : _meshRenderers) {
        if (MeshRenderer* renderer = handle.Get()) renderer->SetSharedMaterial(material);
    }
}

}  // namespace halvorn

/*
 * Ties a painted object to the colour library of the current base level. OnCreate finds the
 * renderer, OnEnable registers with the library, and OnStart paints for the first time through the
 * subclass's UpdateColors. Later repaints come from the library.
 */
#include "game/presentation/effects/ColorChangerBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/IntRef.h"
#include "game/presentation/effects/ColorLibrary.h"

namespace halvorn {

void ColorChangerBase::Reflect(TypeBuilder<ColorChangerBase>& builder) {
    builder.Field("ColorManager", &ColorChangerBase::ColorManager)
        .Field("CurrentLevel", &ColorChangerBase::CurrentLevel)
        .Operation("UpdateColors", &ColorChangerBase::UpdateColors);
}

ColorLibrary* ColorChangerBase::CurrentLibrary() const {
    if (ColorManager == nullptr || CurrentLevel == nullptr) return nullptr;
    return ColorManager->LibraryFor(CurrentLevel->Value());
}

void ColorChangerBase::OnCreate() {
    if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>())
        _renderer = renderer->Handle<MeshRenderer>();
}

// Registered while enabled, so that the library never repaints through a changer that is gone.
void ColorChangerBase::OnEnable() {
    // The library is remembered because CurrentLevel may have changed by the time of OnDisable,
    // when a fresh lookup could give another library and leave the entry in this one.
    _registeredWith = CurrentLibrary();
    if (_registeredWith != nullptr) _registeredWith->AddColorChanger(*this);
}

void ColorChangerBase::OnStart() {
    UpdateColors();
}

void ColorChangerBase::OnDisable() {
    if (_registeredWith != nullptr) _registeredWith->RemoveColorChanger(*this);
    _registeredWith = nullptr;
}

}  // namespace halvorn

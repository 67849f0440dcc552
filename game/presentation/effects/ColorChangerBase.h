#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ColorLibrary;
class ColorManager;
class IntRef;
class MeshRenderer;

// Paints one part of a base (its ground, a wall, a label, the field) from the current base level's
// colour library, at start and whenever the library repaints.
class ColorChangerBase : public Component {
public:
    halvorn::ColorManager* ColorManager = nullptr;
    IntRef* CurrentLevel = nullptr;

    static void Reflect(TypeBuilder<ColorChangerBase>& builder);

    // The library of the current base level; null without a manager, a level or any library.
    ColorLibrary* CurrentLibrary() const;
    virtual void UpdateColors() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    MeshRenderer* Renderer() const { return _renderer.Get(); }

private:
    Ref<MeshRenderer> _renderer;
    ColorLibrary* _registeredWith = nullptr;
};

}  // namespace halvorn

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class MaterialFX;
class MeshRenderer;

// A waypoint marker that, once reached, fades to its done colour and stops glowing.
class WaypointColorChanger : public Component {
public:
    static constexpr float CHANGE_SECONDS = 0.75f;

    Ref<MaterialFX> MaterialFXComponent;
    Color TargetColor = Color::White();
    Ref<MeshRenderer> Renderer;

    static void Reflect(TypeBuilder<WaypointColorChanger>& builder);

    void ChangeColor();

    void OnDestroy() override;

private:
    TweenHandle _glowTween;
};

}  // namespace halvorn

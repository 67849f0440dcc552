#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderSlot.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A generated low-poly mesh drawn at its object's transform. The mesh is named ("box", "sphere", ...);
// Size and Offset place it within the object so a collider and its look can share one object.
class MeshRenderer : public Component {
public:
    std::string Mesh = "box";
    Color BaseColor = Color::White();
    Vector3 Size{1.0f, 1.0f, 1.0f};
    Vector3 Offset;
    bool CastShadows = true;
    // The shared material asset, when the renderer uses one; its values give way to this renderer's own
    // writes.
    SharedMaterial* Shared = nullptr;

    static void Reflect(TypeBuilder<MeshRenderer>& builder);

    // What game components write at run time ("_BaseColor", "_EmissionColor", "_BaseMap"...). The first
    // write makes this renderer's own instance of the material; "_BaseColor" also moves BaseColor.
    MaterialProperties& Material() { return _material; }
    const MaterialProperties& Material() const { return _material; }
    void SetColor(const std::string& property, Color value);
    // Swaps the material (a dead material, a flash and back): the renderer's own writes are dropped with
    // the old one. Null goes back to BaseColor.
    void SetSharedMaterial(SharedMaterial* material);

    // What is drawn: this renderer's own value, else its shared material's.
    std::optional<Color> ResolveColor(MaterialProperty property) const;
    const std::string* ResolveTexture(MaterialProperty property) const;  // null for none
    std::optional<Vector2> ResolveVector(MaterialProperty property) const;

    // Blend-shape weights (0..100) as the game writes them; shape 0 is drawn as the mesh drawn back in
    // its middle (a bow string pulled, a puddle sagging).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    static constexpr int BLEND_SHAPES = 4;
    MaterialProperties _material;
    std::array<float, BLEND_SHAPES> _blendShapeWeights{};
    RenderSlot _renderSlot;
};

}  // namespace halvorn

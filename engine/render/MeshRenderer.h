#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"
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

    static void Reflect(TypeBuilder<MeshRenderer>& builder);

    // What game components write at run time ("_BaseColor", "_EmissionColor", "_BaseMap"...). The first
    // write makes this renderer's own instance of the material; "_BaseColor" also moves BaseColor.
    MaterialProperties& Material() { return _material; }
    const MaterialProperties& Material() const { return _material; }
    void SetColor(const std::string& property, Color value);

private:
    MaterialProperties _material;
};

}  // namespace halvorn

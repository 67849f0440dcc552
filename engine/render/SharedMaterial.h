#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A material asset several renderers share (a dead enemy's material, the flashing material). Writing its
// Properties at run time changes every renderer that uses it; a renderer's own writes go to its own
// instance instead (MeshRenderer::Material()).
class SharedMaterial : public DataAsset {
public:
    Color BaseColor = Color::White();
    Color EmissionColor = Color::Black();
    std::string BaseMap;   // texture name
    std::string AlphaMap;  // texture name
    Vector2 Tiling{1.0f, 1.0f};

    MaterialProperties Properties;

    // A property: a run-time write, else the asset's own value.
    std::optional<Color> GetColor(MaterialProperty property) const;
    // Null for none.
    const std::string* GetTexture(MaterialProperty property) const;
    std::optional<Vector2> GetVector(MaterialProperty property) const;

    static void Reflect(TypeBuilder<SharedMaterial>& builder);
};

}  // namespace halvorn

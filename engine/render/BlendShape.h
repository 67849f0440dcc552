#pragma once

#include <string>

namespace halvorn {

// Blend shape 0 of every mesh: its middle drawn back along -z, at full weight by this much at its
// centre height, fading to nothing at its ends (y = -0.5 and 0.5). So nothing is drawn back further.
inline constexpr float BLEND_SHAPE_DEPTH = 0.5f;

// The deformation as the vertex shaders apply it, `vec3 BlendShape(vec3 position, float weight)` with
// weight 0..1: one text for every shader that draws meshes, so that what is lit, what casts a shadow
// and the bound culling tests never disagree.
std::string BlendShapeGlsl();

}  // namespace halvorn

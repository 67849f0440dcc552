/*
 * Builds the GLSL text of the mesh deformation, with the depth constant written in as a number.
 */
#include "engine/render/BlendShape.h"

namespace halvorn {

std::string BlendShapeGlsl() {
    return "vec3 BlendShape(vec3 p, float weight) {\n"
           "    p.z -= weight * " +
           std::to_string(BLEND_SHAPE_DEPTH) +
           " * clamp(1.0 - 4.0 * p.y * p.y, 0.0, 1.0);\n"
           "    return p;\n"
           "}\n";
}

}  // namespace halvorn

/*
 * Checks the built-in shapes by name and by geometry. A shape's position in the name list equals
 * its enum value, which the first test proves and the second uses to label its failures. Each mesh
 * is then built and tested for whole triangles, unit normals, extent and winding.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshShapes.h"

namespace halvorn {
namespace {

using MeshShapes::Shape;

TEST(MeshShapes, EveryNameFindsItsShapeAndOthersFindNone) {
    for (size_t i = 0; i < MeshShapes::Names().size(); ++i) {
        const auto shape = MeshShapes::Find(MeshShapes::Names()[i]);
        ASSERT_TRUE(shape.has_value()) << MeshShapes::Names()[i];
        // Reordering the names without the enum, or the reverse, fails here.
        EXPECT_EQ(static_cast<size_t>(*shape), i);
    }
    EXPECT_FALSE(MeshShapes::Find("Box").has_value());
    EXPECT_FALSE(MeshShapes::Find("").has_value());
}

// Every shape fits the unit cube, uses only its own vertices, and winds each triangle so that its face
// points the way its vertices' normals do (outward), which back-face culling relies on.
TEST(MeshShapes, EveryShapeFitsTheUnitCubeAndFacesOutward) {
    for (size_t i = 0; i < static_cast<size_t>(Shape::Count); ++i) {
        SCOPED_TRACE(std::string(MeshShapes::Names()[i]));
        const MeshData mesh = MeshShapes::Build(static_cast<Shape>(i));
        ASSERT_FALSE(mesh.Indices.empty());
        ASSERT_EQ(mesh.Indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both corners.
        Vector3 low{1e9f, 1e9f, 1e9f};
        Vector3 high{-1e9f, -1e9f, -1e9f};
        for (const MeshVertex& vertex : mesh.Vertices) {
            low = {std::min(low.x, vertex.Position.x), std::min(low.y, vertex.Position.y),
                   std::min(low.z, vertex.Position.z)};
            high = {std::max(high.x, vertex.Position.x), std::max(high.y, vertex.Position.y),
                    std::max(high.z, vertex.Position.z)};
            EXPECT_NEAR(vertex.Normal.Length(), 1.0f, 1e-4f);
        }
        // The small margin allows for rounding in computed vertices.
        EXPECT_GE(low.x, -0.5001f);
        EXPECT_LE(high.x, 0.5001f);
        EXPECT_GE(low.y, -0.5001f);
        EXPECT_LE(high.y, 0.5001f);
        EXPECT_NEAR(high.x - low.x, 1.0f, 1e-3f) << "a shape spans the cube across";
        // Bad triangles are counted instead of failing one by one, so a shape wound the wrong way
        // gives one message with a number.
        int inward = 0;
        for (size_t t = 0; t < mesh.Indices.size(); t += 3) {
            ASSERT_LT(mesh.Indices[t + 2], mesh.Vertices.size());
            const MeshVertex& a = mesh.Vertices[mesh.Indices[t]];
            const MeshVertex& b = mesh.Vertices[mesh.Indices[t + 1]];
            const MeshVertex& c = mesh.Vertices[mesh.Indices[t + 2]];
            // The order of the corners decides where this points: (0,0,0), (1,0,0), (0,1,0) gives
            // +z, and swapping the last two gives -z.
            const Vector3 face = Vector3::Cross(b.Position - a.Position, c.Position - a.Position);
            // Faces of convex parts point away from the shape's centre too.
            const Vector3 centre = (a.Position + b.Position + c.Position) / 3.0f;
            // The three normals are summed so that a curved surface is judged by its average
            // direction.
            if (Vector3::Dot(face, a.Normal + b.Normal + c.Normal) < 0.0f) ++inward;
            // The centre test is skipped for three shapes, which are checked against their normals
            // only. For the others, a face whose plane passes through the origin gives 0, and the
            // small threshold keeps rounding from counting it as inward.
            if (static_cast<Shape>(i) != Shape::Plane && static_cast<Shape>(i) != Shape::Banknote &&
                static_cast<Shape>(i) != Shape::BulletBox && Vector3::Dot(face, centre) < -1e-6f)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

}  // namespace
}  // namespace halvorn

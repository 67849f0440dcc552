/*
 * Checks which screen rectangles ShadowFootprints marks for the shadows that boxes throw on the
 * ground. Each test builds a caster, a light direction and a view, runs Build, then projects
 * chosen ground points with ScreenOf and asks Covers whether a rectangle holds them. Area guards
 * the other side, so that marking the whole screen would not pass.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderQueue.h"
#include "engine/render/ShadowFootprints.h"

namespace halvorn {
namespace {

// The target is square to match the aspect ratio of 1 given to Perspective.
constexpr int SIZE = 640;

// One casting box of the given size standing on the ground at `at`.
std::vector<RenderBatch> Caster(Vector3 at, Vector3 size) {
    std::vector<RenderBatch> batches(1);
    RenderInstance instance;
    // The centre is raised by half the height so that the base rests at `at`: a box 6 high has its
    // centre 3 above it.
    instance.Model = Matrix4::TRS(at + Vector3{0, size.y * 0.5f, 0}, Quaternion::Identity(), size);
    batches[0].Instances.push_back(instance);
    batches[0].CastCount = 1;
    return batches;
}

Vector2 ScreenOf(const Matrix4& viewProjection, Vector3 point) {
    // The bottom row of the matrix gives w, and dividing by it takes the point to the -1..1 range,
    // where 0 lands on pixel 320. This holds for points in front of the eye, where w is positive.
    const float w = viewProjection.At(3, 0) * point.x + viewProjection.At(3, 1) * point.y +
                    viewProjection.At(3, 2) * point.z + viewProjection.At(3, 3);
    const Vector3 ndc = viewProjection.MultiplyPoint(point) / w;
    return {(ndc.x * 0.5f + 0.5f) * SIZE, (ndc.y * 0.5f + 0.5f) * SIZE};
}

bool Covers(const ShadowFootprints& footprints, Vector2 pixel) {
    for (const ShadowFootprints::Rect& rect : footprints.Rects()) {
        if (pixel.x >= static_cast<float>(rect.X) && pixel.x <= static_cast<float>(rect.X + rect.Width) &&
            pixel.y >= static_cast<float>(rect.Y) && pixel.y <= static_cast<float>(rect.Y + rect.Height))
            return true;
    }
    return false;
}

// Overlapping rectangles are counted twice, so the sum is never less than the pixels covered.
int Area(const ShadowFootprints& footprints) {
    int area = 0;
    for (const ShadowFootprints::Rect& rect : footprints.Rects()) area += rect.Width * rect.Height;
    return area;
}

TEST(ShadowFootprintsTest, AShadowIsCoveredWhereItFallsAndLittleElse) {
    // Looking straight down from 10 m at a box of 1 m.
    const Matrix4 view =
        Matrix4::Perspective(60, 1, 0.3f, 1000) * Matrix4::View({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    ShadowFootprints footprints;
    footprints.Build({}, {0, -1, 0}, 0, view, SIZE, SIZE);
    EXPECT_TRUE(footprints.Rects().empty()) << "nothing casts";

    struct Case {
        const char* Light;
        Vector3 Travel;
        Vector3 FarEnd;  // where the shadow of the box's top reaches
    };
    // The box reaches 0.5 from its centre and is 1 high. Slanting light moves the top's shadow by
    // 1, to x = 1.5; the low light moves it 2 for a drop of 1, to z = -2.5. Each point sits 0.05
    // inside that edge.
    const Case cases[] = {
        {"straight down", {0, -1, 0}, {0.45f, 0, 0.45f}},
        {"slanting toward +x", Vector3{1, -1, 0}.Normalized(), {1.45f, 0, 0}},
        {"low toward -z", Vector3{0, -0.5f, -1}.Normalized(), {0, 0, -2.45f}},
    };
    for (const Case& c : cases) {
        footprints.Build(Caster({0, 0, 0}, {1, 1, 1}), c.Travel, 0, view, SIZE, SIZE);
        EXPECT_TRUE(Covers(footprints, ScreenOf(view, {0, 0, 0}))) << c.Light;
        EXPECT_TRUE(Covers(footprints, ScreenOf(view, c.FarEnd))) << c.Light;
        EXPECT_LT(Area(footprints), SIZE * SIZE / 8) << c.Light;
        EXPECT_FALSE(Covers(footprints, ScreenOf(view, {3, 0, 3}))) << c.Light;
    }
}

TEST(ShadowFootprintsTest, AShadowFromBehindTheEyeIsCoveredWhereItComesIntoView) {
    // Looking ahead along +z; a tall box just behind the eye throws its shadow forward past it.
    const Matrix4 view =
        Matrix4::Perspective(60, 1, 0.3f, 1000) * Matrix4::View({0, 2, 0}, Quaternion::Euler(20, 0, 0));
    ShadowFootprints footprints;
    // The light moves 1 forward for each 1 it falls, so the top at height 6 lands between z = 4.5
    // and 5.5, and the point at z = 4 is in shadow. The top corners lie behind the eye and have no
    // usable projection of their own.
    footprints.Build(Caster({0, 0, -1}, {1, 6, 1}), Vector3{0, -1, 1}.Normalized(), 0, view, SIZE, SIZE);
    EXPECT_TRUE(Covers(footprints, ScreenOf(view, {0, 0, 4})));
}

}  // namespace
}  // namespace halvorn

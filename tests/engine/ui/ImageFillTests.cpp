#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ImageFill.h"

namespace halvorn {
namespace {

// The area the fan's triangles cover (each counted with its sign, so a fan that folds over itself
// would show as a wrong area).
float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.0f;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0];
        const Vector2 b = fan[i + 1] - fan[0];
        area += 0.5f * std::fabs(a.x * b.y - a.y * b.x);
    }
    return area;
}

UiRect Bounds(const std::vector<Vector2>& fan) {
    UiRect bounds{fan.front(), fan.front()};
    for (Vector2 p : fan) {
        bounds.Min = {std::fmin(bounds.Min.x, p.x), std::fmin(bounds.Min.y, p.y)};
        bounds.Max = {std::fmax(bounds.Max.x, p.x), std::fmax(bounds.Max.y, p.y)};
    }
    return bounds;
}

void ExpectBounds(const std::vector<Vector2>& fan, const UiRect& expected) {
    const UiRect bounds = Bounds(fan);
    EXPECT_NEAR(bounds.Min.x, expected.Min.x, 1e-3f);
    EXPECT_NEAR(bounds.Min.y, expected.Min.y, 1e-3f);
    EXPECT_NEAR(bounds.Max.x, expected.Max.x, 1e-3f);
    EXPECT_NEAR(bounds.Max.y, expected.Max.y, 1e-3f);
}

TEST(ImageFill, BarsFillFromTheirOrigin) {
    const UiRect rect{{100, 50}, {300, 90}};  // 200 x 40
    struct Case {
        FillMethod Method;
        int Origin;
        float Amount;
        UiRect Expected;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {{100, 50}, {150, 90}}},
        {FillMethod::Horizontal, 1, 0.25f, {{250, 50}, {300, 90}}},
        {FillMethod::Vertical, 0, 0.5f, {{100, 50}, {300, 70}}},
        {FillMethod::Vertical, 1, 0.75f, {{100, 60}, {300, 90}}},
        {FillMethod::Horizontal, 0, 1.7f, rect},
        {FillMethod::Radial, 0, 1.0f, rect},
    };
    std::vector<Vector2> fan;
    for (const Case& c : cases) {
        ImageFillFan(rect, c.Method, c.Origin, true, c.Amount, fan);
        ASSERT_EQ(fan.size(), 4u);
        const UiRect bounds = Bounds(fan);
        EXPECT_EQ(bounds, c.Expected)
            << static_cast<int>(c.Method) << " from " << c.Origin << " at " << c.Amount;
        EXPECT_FLOAT_EQ(FanArea(fan), c.Expected.Width() * c.Expected.Height());
    }
    for (float nothing : {0.0f, -0.5f, NAN}) {
        ImageFillFan(rect, FillMethod::Radial, 0, true, nothing, fan);
        EXPECT_TRUE(fan.empty()) << nothing;
    }
}

TEST(ImageFill, RingsSweepAroundTheCentreWithCornersIncluded) {
    const UiRect square{{0, 0}, {100, 100}};
    std::vector<Vector2> fan;
    // On a square, every eighth of a turn covers an eighth of the area.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}) {
        ImageFillFan(square, FillMethod::Radial, 0, true, amount, fan);
        EXPECT_NEAR(FanArea(fan), 10000.0f * amount, 1.0f) << amount;
    }
    // A clockwise quarter from the top ends on the right edge and covers the top-right quarter.
    ImageFillFan(square, FillMethod::Radial, 0, true, 0.25f, fan);
    ExpectBounds(fan, {{50, 50}, {100, 100}});
    // Anticlockwise from the bottom it turns towards the right edge.
    ImageFillFan(square, FillMethod::Radial, 2, false, 0.25f, fan);
    ExpectBounds(fan, {{50, 0}, {100, 50}});
    // A sweep that stops between corners ends where the ray leaves the square.
    ImageFillFan(square, FillMethod::Radial, 1, false, 1.0f / 12.0f, fan);  // 30 degrees up from the right
    EXPECT_NEAR(fan.back().x, 100.0f, 1e-3f);
    EXPECT_NEAR(fan.back().y, 50.0f + 50.0f * std::tan(Mathf::PI / 6.0f), 1e-3f);
}

}  // namespace
}  // namespace halvorn

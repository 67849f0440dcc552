/*
 * Paints a small set of shapes and icons pixel by pixel into one RGBA image and hands it to the
 * font atlas as a single block. Recipes combine signed distances: the smaller of two joins shapes,
 * the larger keeps their overlap, and a negated distance cuts a shape out. The constructor gives
 * each recipe a square cell, runs its painter over that cell, then moves the recorded positions to
 * where the atlas put the block. After that the sprite list no longer changes, and lookups and
 * texture coordinates only read it.
 */
#include "engine/ui/UiSpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace halvorn {

namespace {

constexpr int CELL = 128;
constexpr int COLUMNS = 4;
// The grid has 16 cells for the 13 recipes. A seventeenth recipe would be painted beyond the end
// of the pixel buffer, so the grid has to grow before the list does.
constexpr int ROWS = 4;
constexpr float HALF = CELL * 0.5f;

// Signed distances in pixels (negative inside), so that every edge gets one pixel of smoothing.
float Circle(Vector2 p, Vector2 center, float radius) {
    return (p - center).Length() - radius;
}

// Rounding shrinks the box by the radius, then grows it back on all sides. With half 62 and radius
// 30, the point (62, 0) gives q = (30, -32), an outside length of 30 and so a distance of 0: it
// lies on the edge.
float Box(Vector2 p, Vector2 center, Vector2 half, float radius) {
    const Vector2 q{std::fabs(p.x - center.x) - half.x + radius, std::fabs(p.y - center.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The thickness is the full width of the stroke, and its ends are round. The two end points must
// differ, since their squared distance is the divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b, float thickness) {
    const Vector2 ap = p - a;
    const Vector2 ab = b - a;
    const float t = Mathf::Clamp01(Vector2::Dot(ap, ab) / Vector2::Dot(ab, ab));
    return (ap - ab * t).Length() - thickness * 0.5f;
}

float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 corners[3] = {a, b, c};
    float distance = 1e9f;
    float sign = 1.0f;
    int inside = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % 3];
        distance = std::min(distance, Segment(p, from, to, 0.0f));
        const float cross = (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        inside += cross > 0 ? 1 : -1;
    }
    // The cross product tells which side of an edge the point is on. Three equal signs mean
    // inside, whichever way round the corners run; mixed signs add up to 1 or -1.
    if (inside == 3 || inside == -3) sign = -1.0f;
    return distance * sign;
}

float Rhombus(Vector2 p, Vector2 center, Vector2 half) {
    // Exact enough for an icon: the distance to the nearest of the four edges.
    const Vector2 q{std::fabs(p.x - center.x), std::fabs(p.y - center.y)};
    const Vector2 edge{half.y, half.x};
    return (q.x * edge.x + q.y * edge.y - half.x * half.y) / edge.Length();
}

// Coverage falls from 1 to 0 between half a pixel inside the edge and half a pixel outside; a
// pixel centred on the edge gets 0.5.
float Cover(float distance) {
    return Mathf::Clamp01(0.5f - distance);
}

// Paints one layer over what is below, straight alpha.
void Over(Color& below, float distance, Color colour) {
    const float alpha = colour.a * Cover(distance);
    // Leaving here also keeps the division below from meeting an outAlpha of 0, which a clear
    // layer over a clear pixel would give.
    if (alpha <= 0.0f) return;
    const float outAlpha = alpha + below.a * (1.0f - alpha);
    const auto mix = [&](float top, float bottom) {
        return (top * alpha + bottom * below.a * (1.0f - alpha)) / outAlpha;
    };
    below = {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b), outAlpha};
}

Color Hex(const char* text) {
    return Color::FromHex(text).value_or(Color::White());
}

using Painter = std::function<void(Vector2, Color&)>;

struct SpriteRecipe {
    const char* Name;
    int Border;
    Painter Paint;
};

float Gear(Vector2 p) {
    constexpr int TEETH = 8;
    const float step = 2.0f * Mathf::PI / TEETH;
    const float angle = std::atan2(p.y, p.x);
    // Turns the point back by whole eighths of a circle, so that the nearest tooth lies along +x
    // and one box serves for all eight. A point at 50 degrees rounds to the sector at 45 and is
    // tested at 5.
    const float sector = std::round(angle / step) * step;
    const float c = std::cos(-sector);
    const float s = std::sin(-sector);
    const Vector2 local{p.x * c - p.y * s, p.x * s + p.y * c};
    const float tooth = Box(local, {46, 0}, {14, 11}, 3);
    const float body = std::min(Circle(p, {0, 0}, 44), tooth);
    return std::max(body, -Circle(p, {0, 0}, 18));
}

// The order matters: a recipe's place in the list decides its cell, and White() returns the first
// entry, so "White" must stay at the front.
std::vector<SpriteRecipe> Recipes() {
    const Color white = Color::White();
    return {
        {"White", 0, [white](Vector2, Color& out) { out = white; }},
        {"RoundedRect", 34,
         [white](Vector2 p, Color& out) {
             // The shape starts 2 pixels in from the cell's edge and its corners curve for 30
             // more, so the curve ends at 32 and the border of 34 keeps it out of the stretched
             // middle.
             Over(out, Box(p, {}, {62, 62}, 30), white);
         }},
        {"Circle", 0, [white](Vector2 p, Color& out) { Over(out, Circle(p, {}, 62), white); }},
        {"Ring", 0,
         [white](Vector2 p, Color& out) {
             Over(out, std::max(Circle(p, {}, 62), -Circle(p, {}, 48)), white);
         }},
        {"JoystickBase", 0,
         [white](Vector2 p, Color& out) {
             Over(out, Circle(p, {}, 56), white.WithAlpha(0.25f));
             Over(out, std::max(Circle(p, {}, 62), -Circle(p, {}, 55)), white.WithAlpha(0.9f));
         }},
        {"JoystickKnob", 0,
         [white](Vector2 p, Color& out) {
             Over(out, Circle(p, {}, 62), Hex("#D9D9D9"));
             Over(out, Circle(p, {0, 4}, 54), white);
         }},
        {"Close", 0,
         [white](Vector2 p, Color& out) {
             Over(out, std::min(Segment(p, {-40, -40}, {40, 40}, 18), Segment(p, {-40, 40}, {40, -40}, 18)),
                  white);
         }},
        {"Settings", 0, [white](Vector2 p, Color& out) { Over(out, Gear(p), white); }},
        {"Money", 0,
         [](Vector2 p, Color& out) {
             Over(out, Box(p, {}, {62, 36}, 6), Hex("#2E7D32"));
             Over(out, Box(p, {}, {56, 30}, 4), Hex("#4CAF50"));
             Over(out, std::max(Box(p, {}, {50, 24}, 3), -Box(p, {}, {46, 20}, 2)), Hex("#2E7D32"));
             Over(out, Circle(p, {}, 15), Hex("#A5D6A7"));
             Over(out, std::max(Circle(p, {}, 9), -Circle(p, {}, 5)), Hex("#2E7D32"));
         }},
        {"Gem", 0,
         [](Vector2 p, Color& out) {
             Over(out, Rhombus(p, {}, {46, 62}), Hex("#7B1FA2"));
             Over(out, Rhombus(p, {}, {38, 52}), Hex("#B455F0"));
             Over(out, std::max(Rhombus(p, {}, {38, 52}), 12.0f - p.y), Hex("#DDA6FF"));
             Over(out, Circle(p, {-12, 26}, 5), Color::White().WithAlpha(0.8f));
         }},
        {"Bullet", 0,
         [](Vector2 p, Color& out) {
             for (float x : {-26.0f, 0.0f, 26.0f}) {
                 Over(out, Box(p, {x, 14}, {9, 26}, 4), Hex("#C8902A"));
                 Over(out, std::min(Circle(p, {x, 40}, 9), Box(p, {x, 32}, {9, 8}, 0)), Hex("#F2C14E"));
             }
             // Painted after the cartridges so that the box hides their lower ends: they reach
             // down to -12 and its top is at 2.
             Over(out, Box(p, {0, -30}, {58, 32}, 6), Hex("#55612C"));
             Over(out, Box(p, {0, -30}, {50, 24}, 4), Hex("#6D7B3A"));
             Over(out, Box(p, {0, -30}, {26, 8}, 2), Hex("#F2C14E"));
         }},
        {"Soldier", 0,
         [](Vector2 p, Color& out) {
             Over(out, Box(p, {0, -40}, {46, 24}, 18), Hex("#4E6E3A"));
             Over(out, Circle(p, {0, 12}, 26), Hex("#F2C9A0"));
             Over(out, std::max(Circle(p, {0, 20}, 31), 16.0f - p.y), Hex("#3B5323"));
             Over(out, Box(p, {0, 17}, {36, 4}, 2), Hex("#2F4420"));
         }},
        {"Ad", 0,
         [](Vector2 p, Color& out) {
             Over(out, Box(p, {}, {62, 46}, 14), Hex("#F5B800"));
             Over(out, Box(p, {}, {56, 40}, 10), Hex("#FFCA28"));
             Over(out, Triangle(p, {-16, -24}, {-16, 24}, {26, 0}), Color::White());
         }},
    };
}

}  // namespace

UiSpriteSheet::UiSpriteSheet(UiFontAtlas& atlas) : _atlas(&atlas) {
    constexpr int WIDTH = CELL * COLUMNS;
    std::vector<uint8_t> pixels(static_cast<size_t>(WIDTH) * static_cast<size_t>(CELL * ROWS) * 4, 0);
    const std::vector<SpriteRecipe> recipes = Recipes();
    for (size_t i = 0; i < recipes.size(); ++i) {
        const int cellX = static_cast<int>(i % COLUMNS) * CELL;
        const int cellY = static_cast<int>(i / COLUMNS) * CELL;
        _sprites.push_back({recipes[i].Name, cellX, cellY, CELL, CELL, recipes[i].Border});
        for (int row = 0; row < CELL; ++row) {
            for (int column = 0; column < CELL; ++column) {
                // Centred, y up, at the pixel's centre.
                const Vector2 p{static_cast<float>(column) + 0.5f - HALF,
                                HALF - static_cast<float>(row) - 0.5f};
                Color colour = Color::Clear();
                recipes[i].Paint(p, colour);
                uint8_t* pixel = &pixels[(static_cast<size_t>(cellY + row) * static_cast<size_t>(WIDTH) +
                                          static_cast<size_t>(cellX + column)) *
                                         4];
                const float channels[4] = {colour.r, colour.g, colour.b, colour.a};
                for (int c = 0; c < 4; ++c)
                    pixel[c] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(channels[c]) * 255.0f));
            }
        }
    }
    int x = 0;
    int y = 0;
    if (!atlas.AddBlock(WIDTH, CELL * ROWS, pixels, x, y)) {
        // Only an atlas already filled with glyphs has no room: the sprites then show whatever is there.
        Log::Error("The glyph atlas has no room for the interface's sprites", "UiSpriteSheet");
        return;
    }
    // Until here X and Y count from the sheet's own corner; only once the block has its place can
    // they count from the atlas's.
    for (Sprite& sprite : _sprites) {
        sprite.X += x;
        sprite.Y += y;
    }
}

UiUvRect UiSpriteSheet::Uv(const Sprite& sprite) const {
    const auto width = static_cast<float>(Texture().Width);
    const auto height = static_cast<float>(Texture().Height);
    return {{(static_cast<float>(sprite.X) + 0.5f) / width, (static_cast<float>(sprite.Y) + 0.5f) / height},
            {(static_cast<float>(sprite.X + sprite.Width) - 0.5f) / width,
             (static_cast<float>(sprite.Y + sprite.Height) - 0.5f) / height}};
}

// The match is exact, case included. The pointer stays good as long as the sheet does, since
// nothing is added to the list after construction.
const UiSpriteSheet::Sprite* UiSpriteSheet::Find(std::string_view name) const {
    for (const Sprite& sprite : _sprites) {
        if (sprite.Name == name) return &sprite;
    }
    return nullptr;
}

}  // namespace halvorn

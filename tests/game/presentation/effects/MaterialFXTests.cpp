#include "game/presentation/effects/MaterialFX.h"

#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMaterial.h"
#include "engine/scene/GameObject.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

constexpr Color GREEN{0.2f, 0.6f, 0.2f, 1.0f};
constexpr Color FLASH{1.0f, 1.0f, 1.0f, 1.0f};

// A two-part body under its effects component, the way the enemies carry one.
class MaterialFXTest : public testing::WorldTest {
protected:
    SharedMaterial& flashing = *world.Assets().Create<SharedMaterial>("effects/Flashing");
    GameObject& root = Make("Enemy");
    MeshRenderer& body = Part("Body");
    MeshRenderer& head = Part("Head");
    MaterialFX& effects = Attach();

    MeshRenderer& Part(const char* name) {
        MeshRenderer& renderer = Make(name, root).AddComponent<MeshRenderer>();
        renderer.BaseColor = GREEN;
        return renderer;
    }
    MaterialFX& Attach() {
        MaterialFX& made = root.AddComponent<MaterialFX>();
        made.FlashingMaterial = &flashing;
        return made;
    }
    static Color Shown(const MeshRenderer& renderer) {
        return renderer.ResolveColor(MaterialProperty::BaseColor).value_or(Color::Black());
    }
    static void ExpectColor(Color actual, Color expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }
};

TEST_F(MaterialFXTest, AFlashPaintsEveryPartForHalfOfEachBlinkAndGivesBackTheirOwnLook) {
    // A part with a colour of its own written at run time keeps it through the flash.
    head.SetColor("_BaseColor", Color{0.9f, 0.1f, 0.1f, 1.0f});
    effects.FlickMaterial(FLASH, 2, 0.2f);
    EXPECT_TRUE(effects.IsFlickering());
    Frames(1);
    EXPECT_EQ(body.Shared, &flashing);
    EXPECT_EQ(head.Shared, &flashing);
    ExpectColor(Shown(body), FLASH);
    Seconds(0.12f);  // into the dark half of the first blink
    EXPECT_EQ(body.Shared, nullptr);
    ExpectColor(Shown(head), {0.9f, 0.1f, 0.1f, 1.0f});
    Seconds(0.1f);  // the second blink
    EXPECT_EQ(body.Shared, &flashing);
    Seconds(0.3f);
    EXPECT_FALSE(effects.IsFlickering());
    EXPECT_EQ(body.Shared, nullptr);
    ExpectColor(Shown(body), GREEN);
    ExpectColor(Shown(head), {0.9f, 0.1f, 0.1f, 1.0f});
}

TEST_F(MaterialFXTest, AFlashDuringAFlashIsIgnoredAndOneAfterItPlaysAgain) {
    effects.FlickMaterial(FLASH, 1, 0.2f);
    Frames(1);
    effects.FlickMaterial(Color{1.0f, 0.0f, 0.0f, 1.0f}, 5, 1.0f);  // ignored: the first still runs
    Seconds(0.25f);
    EXPECT_FALSE(effects.IsFlickering()) << "the ignored call did not stretch the flash";
    EXPECT_EQ(body.Shared, nullptr);

    effects.FlickMaterial(Color{1.0f, 0.0f, 0.0f, 1.0f}, 1, 0.2f);
    Frames(1);
    EXPECT_EQ(body.Shared, &flashing) << "twice in a row: the second flash shows";
    ExpectColor(Shown(body), {1.0f, 0.0f, 0.0f, 1.0f});
}

TEST_F(MaterialFXTest, SwitchingOffMidFlashRestoresTheLookAndLeavesTheNextFlashFree) {
    effects.FlickMaterial(FLASH, 3, 0.4f);
    Frames(1);
    ASSERT_EQ(body.Shared, &flashing);
    root.SetActive(false);  // the pool takes it in the middle of a flash
    EXPECT_EQ(body.Shared, nullptr);
    ExpectColor(Shown(body), GREEN);
    EXPECT_FALSE(effects.IsFlickering());

    // Switched off, it does not flash, and that leaves nothing behind either.
    effects.FlickMaterial(FLASH, 1, 0.2f);
    EXPECT_FALSE(effects.IsFlickering());
    root.SetActive(true);
    effects.FlickMaterial(FLASH, 1, 0.2f);
    Frames(1);
    EXPECT_EQ(body.Shared, &flashing);
}

TEST_F(MaterialFXTest, WithoutAFlashingMaterialNothingChangesAndNothingIsHeld) {
    effects.FlashingMaterial = nullptr;
    effects.FlickMaterial(FLASH, 1, 0.2f);
    Frames(1);
    EXPECT_FALSE(effects.IsFlickering());
    ExpectColor(Shown(body), GREEN);
}

TEST_F(MaterialFXTest, ASecondSoftFlashStopsTheFirstsTweens) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    effects.SmoothFlick(red, 1, 0.5f);
    Seconds(0.26f);
    const Color halfway = Shown(body);
    EXPECT_GT(halfway.r, 0.4f);
    effects.SmoothFlick(blue, 1, 0.5f);
    Seconds(0.5f);
    // Only the second tween writes now: at its turning point the colour is the blue itself.
    ExpectColor(Shown(body), blue, 0.05f);
    Seconds(0.6f);
    ExpectColor(Shown(body), halfway, 0.05f);  // back to where the second flash began
    ExpectColor(Shown(head), halfway, 0.05f);
}

TEST_F(MaterialFXTest, BlinkingHidesEveryPartInactiveOnesIncludedAndShowsThemAfter) {
    // Renderers are taken when the component is made: a fresh one sees the inactive part as well.
    GameObject& other = Make("Other");
    GameObject& otherPart = Make("Part", other);
    MeshRenderer& inactive = otherPart.AddComponent<MeshRenderer>();
    otherPart.SetActive(false);
    MaterialFX& otherEffects = other.AddComponent<MaterialFX>();
    otherEffects.InvisibleFlick(1, 0.2f);
    Frames(1);
    EXPECT_FALSE(inactive.Enabled());
    Seconds(0.25f);
    EXPECT_TRUE(inactive.Enabled());
    EXPECT_EQ(otherEffects.MeshRendererCount(), 0u) << "colours go only to the parts active when made";

    effects.InvisibleFlick(2, 0.2f);
    Frames(1);
    EXPECT_FALSE(body.Enabled());
    EXPECT_FALSE(head.Enabled());
    EXPECT_TRUE(effects.IsInvisibleFlickering());
    Seconds(0.12f);
    EXPECT_TRUE(body.Enabled());
    Seconds(0.4f);
    EXPECT_TRUE(body.Enabled());
    EXPECT_TRUE(head.Enabled());
    EXPECT_FALSE(effects.IsInvisibleFlickering());
}

}  // namespace
}  // namespace halvorn

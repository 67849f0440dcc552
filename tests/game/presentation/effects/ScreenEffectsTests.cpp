/*
 * Checks the full-screen colour overlay: a fade there and back, a fade that holds its colour, and
 * a flash. Each test starts an effect, steps time, and reads the image's tint along with whether
 * the overlay is taking touches.
 */
#include "game/presentation/effects/ScreenEffects.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class ScreenEffectsTest : public testing::WorldTest {
protected:
    // Must stay declared before effects: members are initialised in order, and Attach reads
    // overlay.
    Image& overlay = Make("Overlay").AddComponent<Image>();
    ScreenEffects& effects = Attach();

    ScreenEffects& Attach() {
        GameObject& object = Make("ScreenEffects");
        // Off while the image is assigned, so the first enable already finds it.
        object.SetActive(false);
        ScreenEffects& made = object.AddComponent<ScreenEffects>();
        made.ScreenEffectImage = overlay.Handle<Image>();
        object.SetActive(true);
        return made;
    }
};

TEST_F(ScreenEffectsTest, AFadeAndReturnTakesTouchesForItsWholeLengthAndGivesThemBack) {
    EXPECT_FALSE(effects.IsBlockingTouches()) << "at start the overlay lets touches through";
    const Color white = Color::White();
    effects.FadeAndReturn(white, 1.0f);
    EXPECT_TRUE(effects.IsBlockingTouches());
    Seconds(0.5f);
    EXPECT_TRUE(effects.IsBlockingTouches());
    EXPECT_GT(overlay.Tint.a, 0.9f) << "at its middle the screen is the colour";
    // 0.92 of the 1 second fade: still blocking though nearly clear. The next step reaches 1.04.
    Seconds(0.42f);
    EXPECT_TRUE(effects.IsBlockingTouches());
    Seconds(0.12f);
    EXPECT_FALSE(effects.IsBlockingTouches());
    EXPECT_LT(overlay.Tint.a, 0.01f) << "and clear again at the end";
}

TEST_F(ScreenEffectsTest, AFadeToHoldsTheColourAndAFlashFadesOutWithoutTakingTouches) {
    effects.FadeTo(Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.4f);
    Seconds(0.2f);
    EXPECT_TRUE(effects.IsBlockingTouches());
    Seconds(0.3f);
    EXPECT_FALSE(effects.IsBlockingTouches());
    EXPECT_NEAR(overlay.Tint.a, 1.0f, 1e-4f);

    // Starts over the held black; colour and strength must apply at once, as no frame runs before
    // the checks.
    effects.Flash(Color{1.0f, 0.0f, 0.0f, 1.0f}, 0.6f, 0.3f);
    EXPECT_FALSE(effects.IsBlockingTouches());
    EXPECT_NEAR(overlay.Tint.a, 0.6f, 1e-4f);
    EXPECT_NEAR(overlay.Tint.r, 1.0f, 1e-4f);
    Seconds(0.4f);
    EXPECT_NEAR(overlay.Tint.a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace halvorn

/*
 * Puts small UI widgets into a test world, drives them through their public calls and checks what
 * the player would see: fill amounts, icon and divider positions, label text, colours, press scale
 * and haptics. Where a component needs its references when it is enabled, the object is kept
 * inactive until the fields are set. Some effects are checked straight after the call, while
 * animations and removed objects need Frames or Seconds to move the world on first.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/services/HapticDevice.h"
#include "engine/services/ServiceSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/presentation/ProgressBar.h"
#include "game/presentation/ui/ButtonClickFeedbacks.h"
#include "game/presentation/ui/ProgressBarStepper.h"
#include "game/presentation/ui/RefValueText.h"
#include "game/presentation/ui/ShadedColor.h"
#include "game/presentation/ui/UseCountContainer.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Widgets : public testing::WorldTest {
protected:
    // A bar image of 200 x 40 canvas units, horizontal unless told otherwise.
    Image& Bar(FillMethod method = FillMethod::Horizontal) {
        GameObject& object = Make("Bar");
        // The size decides the expected edge positions below: a fill f puts the icon at (f - 0.5)
        // times the width, or times the height for a vertical bar.
        object.AddComponent<RectTransform>().SizeDelta = {200, 40};
        Image& image = object.AddComponent<Image>();
        image.Method = method;
        return image;
    }
    RectTransform& Icon() {
        GameObject& icon = Make("Edge Icon");
        // Starting inactive makes the later ActiveSelf check prove that SetProgress switched the
        // icon on.
        icon.SetActive(false);
        return icon.AddComponent<RectTransform>();
    }
};

struct BarCase {
    float Progress;
    FillMethod Method;
    float ShownFill;
    Vector2 IconAt;
};

TEST_F(Widgets, TheProgressBarClampsAndRidesItsEdgeIconOnTheFill) {
    // Positions count from the centre of the bar. Horizontal 0.75 gives (0.75 - 0.5) * 200 = 50
    // and vertical 0.25 gives (0.25 - 0.5) * 40 = -10. The inputs 1.4 and -0.2 are clamped to 1
    // and 0 first, so the icon stops at the ends, 100 and -100.
    const BarCase cases[] = {
        {1.4f, FillMethod::Horizontal, 1.0f, {100, 0}},  {-0.2f, FillMethod::Horizontal, 0.0f, {-100, 0}},
        {0.75f, FillMethod::Horizontal, 0.75f, {50, 0}}, {0.25f, FillMethod::Vertical, 0.25f, {0, -10}},
        {0.6f, FillMethod::Radial, 0.6f, {7, 7}},  // left where it was
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Progress));
        Image& image = Bar(c.Method);
        RectTransform& icon = Icon();
        // No horizontal or vertical case ends at this spot, so finding the icon still here shows
        // that a radial bar does not move it.
        icon.AnchoredPosition = {7, 7};
        ProgressBar& bar = Make("Progress").AddComponent<ProgressBar>();
        bar.FilledImage = image.Handle<Image>();
        bar.EdgeIcon = icon.Handle<RectTransform>();
        bar.ShowIconOnEdge = true;
        bar.SetProgress(c.Progress);
        EXPECT_FLOAT_EQ(bar.Progress(), c.ShownFill);
        EXPECT_FLOAT_EQ(image.FillAmount, c.ShownFill);
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
        EXPECT_EQ(icon.AnchoredPosition, c.IconAt);

        bar.ShowIconOnEdge = false;
        // The icon is checked after another SetProgress, so the test makes no promise that
        // changing the flag alone hides it.
        bar.SetProgress(0.5f);
        EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "the icon shows exactly while asked to";
    }
}

TEST_F(Widgets, TheSteppedBarPutsDividersBetweenItsStepsAndFillsInWholeSteps) {
    ObjectTemplate& divider = *world.Assets().Create<ObjectTemplate>("template:ui/Divider");
    divider.SetBuilder("Divider", [](GameObject& root) { root.AddComponent<RectTransform>(); });
    Image& image = Bar();
    GameObject& holder = Make("Stepper");
    // The template and the image must be in place before the stepper is enabled, so it is added to
    // an inactive holder.
    holder.SetActive(false);
    ProgressBarStepper& stepper = holder.AddComponent<ProgressBarStepper>();
    stepper.StepperTemplate = &divider;
    stepper.FilledImage = image.Handle<Image>();
    holder.SetActive(true);
    // An untouched stepper has one step and none filled: no divider is needed and the fill is 0 /
    // 1.
    EXPECT_EQ(stepper.StepCount(), 1);
    EXPECT_TRUE(image.GetTransform().Children().empty());
    EXPECT_FLOAT_EQ(image.FillAmount, 0.0f);

    stepper.SetTotalStepCount(4);
    // N steps need N - 1 dividers, since the two ends of the bar get none. Four steps on 200 units
    // put them at x = 50, 100 and 150.
    const std::vector<Transform*>& dividers = image.GetTransform().Children();
    ASSERT_EQ(dividers.size(), 3u);
    for (size_t i = 0; i < dividers.size(); ++i) {
        EXPECT_FLOAT_EQ(dividers[i]->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition.x,
                        200.0f * static_cast<float>(i + 1) / 4.0f);
    }
    stepper.SetFilledStepCount(3);
    EXPECT_FLOAT_EQ(image.FillAmount, 0.75f);

    // Fewer steps: the old dividers go at the end of the frame, one new one stands.
    stepper.SetTotalStepCount(2);
    Frames(1);
    EXPECT_EQ(image.GetTransform().Children().size(), 1u);
    stepper.SetTotalStepCount(0);
    // A total of 0 is raised to 1 before the division, so one filled step gives 1 / 1 and a full
    // bar.
    stepper.SetFilledStepCount(1);
    EXPECT_FLOAT_EQ(image.FillAmount, 1.0f) << "no steps counts as one";
}

// A number facet that makes standard streams print 2.3 as 2,3, standing in for a player whose
// language uses a decimal comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(Widgets, AValueTextWritesAPointWhateverTheLanguage) {
    const std::locale previous = std::locale();
    // The locale owns the facet and frees it, so there is no delete. The global locale belongs to
    // the whole process, which is why the previous one is kept and put back before the
    // comparisons.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    FloatRef& rate = *world.Assets().Create<FloatRef>("stats/Rate");
    IntRef& kills = *world.Assets().Create<IntRef>("stats/Kills");
    rate.SetValue(2.345f);
    kills.SetValue(12);
    GameObject& object = Make("Stats");
    object.SetActive(false);
    RichTextLabel& label = object.AddComponent<RichTextLabel>();
    RefValueText& text = object.AddComponent<RefValueText>();
    // An element is a prefix, a value, a number of decimals, a suffix and whether the text follows
    // that value. The decimals count for floats only: the rate prints as 2.3 with 1 and as 2.345
    // with 3, while the kills stay 12 and not 12.0.
    text.Elements = {
        {"x", &rate, 1, " / ", false}, {"", &kills, 1, " kills", true}, {"", &rate, 3, "", false}};
    object.SetActive(true);
    Frames(1);
    std::locale::global(previous);
    EXPECT_EQ(label.Text(), "x2.3 / 12 kills2.345");

    kills.SetValue(13);
    EXPECT_EQ(label.Text(), "x2.3 / 13 kills2.345") << "the kills follow their value";
    rate.SetValue(9.0f);
    EXPECT_EQ(label.Text(), "x2.3 / 13 kills2.345") << "the rate was not asked to follow";
    object.SetActive(false);
    kills.SetValue(14);
    // Enabling the text again does not rewrite it, so the change to 14 made in between stays
    // unseen until UpdateText is called.
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "x2.3 / 13 kills2.345") << "a disabled text hears nothing";
    // UpdateText reads every element anew, including the rate that is not followed, so both copies
    // of the rate change to 9 here.
    text.UpdateText();
    EXPECT_EQ(label.Text(), "x9.0 / 14 kills9.000");
}

TEST_F(Widgets, TheShadeRuleLightensDarkensAndKeepsOpaque) {
    struct ShadeCase {
        Color In;
        int32_t Shade;
        Color Out;
    };
    // The alpha of 0.4 is there to show that the result is opaque whatever goes in. The row for
    // shade 1 fits a quarter blend to white, (0.625, 0.4375, 0.25), with saturation 0.6 and value
    // 0.625. Adding 0.075 and 0.05 makes both 0.675, and the lowest channel becomes 0.675 * (1 -
    // 0.675) = 0.21938.
    const Color half{0.5f, 0.25f, 0.0f, 0.4f};
    // Worked by hand: blend towards white or black, then add to saturation (which stops at 1) and value.
    const ShadeCase cases[] = {
        {half, 0, {0.5f, 0.25f, 0.0f, 1.0f}},
        {half, 1, {0.675f, 0.44719f, 0.21938f, 1.0f}},
        {half, 3, {1.025f, 0.83647f, 0.64795f, 1.0f}},  // a value above 1 stays
        {half, -1, {0.435f, 0.2175f, 0.0f, 1.0f}},
        {half, -8, {0.48f, 0.2496f, 0.2496f, 1.0f}},  // black first, then the added saturation and value
        {Color::White(), 4, {1.2f, 0.84f, 0.84f, 1.0f}},
    };
    for (const ShadeCase& c : cases) {
        SCOPED_TRACE("shade " + std::to_string(c.Shade));
        const Color out = GetShadedColor(c.In, c.Shade);
        // The expected channels are rounded to five decimals, so an exact float comparison would
        // fail.
        EXPECT_NEAR(out.r, c.Out.r, 1e-4f);
        EXPECT_NEAR(out.g, c.Out.g, 1e-4f);
        EXPECT_NEAR(out.b, c.Out.b, 1e-4f);
        EXPECT_FLOAT_EQ(out.a, 1.0f);
    }
}

TEST_F(Widgets, PressFeedbackOnlyAnswersAnInteractableButton) {
    RecordingHapticDevice haptics;
    // The recording device is declared first, so it outlives the scope that installs it as the
    // service.
    ScopedService<HapticDevice> installed{haptics};
    GameObject& object = Make("Buy");
    Button& button = object.AddComponent<Button>();
    object.AddComponent<ButtonClickFeedbacks>();
    Frames(1);

    button.Interactable = false;
    button.BeginPointerPress();
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::One());
    EXPECT_TRUE(haptics.Played.empty());

    button.Interactable = true;
    button.BeginPointerPress();
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::One() * ButtonClickFeedbacks::PRESSED_SCALE);
    // One entry after two presses: the press on the disabled button added none.
    ASSERT_EQ(haptics.Played.size(), 1u);
    EXPECT_EQ(haptics.Played[0], HapticTypes::MediumImpact);
    button.EndPointerPress();
    // The release animates the scale back to 1, so the check waits for 0.3 seconds and allows a
    // small difference.
    Seconds(0.3f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Widgets, TheUseCountRowFillsFromTheFirstAndStaysWithinItsIcons) {
    ObjectTemplate& star = *world.Assets().Create<ObjectTemplate>("template:ui/Star");
    star.SetBuilder("Star", [](GameObject& root) {
        // The full image is a child of the icon, and the icon keeps a handle to it as the part
        // that tells full from empty.
        GameObject& full = root.GetWorld().CreateObject("Full", &root.GetTransform());
        root.AddComponent<UseCountIcon>().FullImage = full.Handle();
    });
    UseCountContainer& row = Make("Stars").AddComponent<UseCountContainer>();
    row.IconTemplate = &star;
    row.SetMaxCount(3);
    // Draws the row as text in icon order, x for full and a dot for empty, so one comparison
    // covers both the number and the places of the full icons.
    auto fullIcons = [&] {
        std::string shown;
        for (const Ref<UseCountIcon>& icon : row.Icons) shown += icon.Get()->IsFull() ? 'x' : '.';
        return shown;
    };
    EXPECT_EQ(fullIcons(), "...");
    // Five is more than the three icons, so the row stops at all full.
    row.SetRemainingCount(5);
    EXPECT_EQ(fullIcons(), "xxx");
    row.SetRemainingCount(1);
    EXPECT_EQ(fullIcons(), "x..");
    row.UseOne();
    // A used icon counts as full until its animation is over, so the check waits, unlike the one
    // after AddOne.
    Seconds(0.3f);
    EXPECT_EQ(fullIcons(), "...");
    // Using one from an empty row leaves the count at 0 and does not take it below.
    row.UseOne();
    EXPECT_EQ(row.CurrentCount, 0);
    EXPECT_EQ(fullIcons(), "...");
    row.AddOne();
    EXPECT_EQ(fullIcons(), "x..") << "a growing icon shows at once";
}

}  // namespace
}  // namespace halvorn

/*
 * Tests the small elements that show one fact of an upgrade, such as its name, icon, level, value
 * or the base it waits for. An element is given its upgrade through Initialize and writes its text
 * or sprite from the upgrade's current data. OnLevelChanged also plays a punch on the element's
 * scale, which has to end where it started. A container setter does the feeding for the elements
 * below it and follows the upgrade while it is enabled.
 */
#include "game/economy/upgrades/UpgradeUiElement.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/upgrades/UpgUiElementIcon.h"
#include "game/economy/upgrades/UpgUiElementLockText.h"
#include "game/economy/upgrades/UpgUiElementValueText.h"
#include "game/economy/upgrades/UpgradeDataContainerSetter.h"
#include "game/economy/upgrades/UpgradeUiElementNameText.h"
#include "tests/game/economy/upgrades/UpgradeTestWorld.h"

namespace halvorn {
namespace {

class UpgradeUiElementTest : public testing::UpgradeTestWorld {
protected:
    UpgradableSo& speed = MakeUpgrade("Speed", 5);

    template <class E>
    E& MakeElement(const std::string& name = "Element") {
        // The label is added before the element, which writes its text into the label on the same
        // object.
        GameObject& object = Make(name);
        object.AddComponent<RichTextLabel>();
        return object.AddComponent<E>();
    }
    template <class E>
    std::string Shown(E& element) {
        // Initializing again on each call lets one element be reused after the upgrade's level or
        // tables have changed.
        element.Initialize(&speed);
        element.UpdateUi();
        // The extra template keyword is required because the type of element depends on E.
        return element.template GetComponent<RichTextLabel>()->Text();
    }
};

TEST_F(UpgradeUiElementTest, TheValueTextShowsTheLevelTheValueOrLocked) {
    struct Case {
        const char* Name;
        TextType Type;
        const char* Prefix;
        const char* Suffix;
        int32_t Level;
        double ValueBase;
        const char* Expected;
    };
    // The fixture's maximum is 5, so level 4 still shows its number while level 5 shows "MAX".
    // Level 0 means locked for both text types, and then prefix and suffix are dropped.
    const Case cases[] = {
        {"level", TextType::Level, "", "", 4, 4, "LEVEL 4"},
        {"level at the maximum", TextType::Level, "", "", 5, 4, "MAX"},
        {"level 0", TextType::Level, "", "", 0, 4, "LOCKED"},
        {"level 0 ignores prefix and suffix", TextType::Level, "<b>", "</b>", 0, 4, "LOCKED"},
        {"level between prefix and suffix", TextType::Level, "<b>", "</b>", 2, 4, "<b>LEVEL 2</b>"},
        {"value with two decimals at most", TextType::Value, "x", " m/s", 1, 3.14159, "x3.14 m/s"},
        {"value without trailing zeros", TextType::Value, "", "", 1, 2.5, "2.5"},
        {"whole value", TextType::Value, "", "", 1, 7, "7"},
        {"value at level 0", TextType::Value, "x", "", 0, 7, "LOCKED"},
    };
    auto& text = MakeElement<UpgUiElementValueText>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        text.Detail = {c.Type, c.Prefix, c.Suffix};
        // An increment of 0 makes the value equal to ValueBase at any level, so 3.14159 tests
        // nothing but the formatting, which gives 3.14.
        speed.ValueDetails = Linear(c.ValueBase, 0);
        speed.SetLevel(c.Level);
        EXPECT_EQ(Shown(text), c.Expected);
    }
}

TEST_F(UpgradeUiElementTest, TheLockTextNamesTheBaseTheNextLevelNeeds) {
    // The fixture's maximum of 5 would lie below the second entry at level 10, so it is raised.
    speed.MaximumLevel = 20;
    speed.IsLockByBaseLevel = true;
    speed.LockByBaseLevel = {{5, 2}, {10, 3}};
    auto& text = MakeElement<UpgUiElementLockText>();
    // Level 3 shows base 1, which is in neither entry, and level 4 already shows the 2 of the
    // entry for level 5. Level 6 lies between the entries and shows the 3 of the upper one.
    const std::pair<int32_t, const char*> cases[] = {{3, "BASE 1"}, {4, "BASE 2"}, {6, "BASE 3"}};
    for (const auto& [level, expected] : cases) {
        speed.SetLevel(level);
        EXPECT_EQ(Shown(text), expected) << "level " << level;
    }
}

TEST_F(UpgradeUiElementTest, NameAndIconShowTheUpgradesOwn) {
    speed.Icon = "icons/Speed";
    EXPECT_EQ(Shown(MakeElement<UpgradeUiElementNameText>()), "Speed name");

    GameObject& iconObject = Make("Icon");
    Image& image = iconObject.AddComponent<Image>();
    // Initialize alone is enough to set the sprite; no UpdateUi call is needed.
    iconObject.AddComponent<UpgUiElementIcon>().Initialize(&speed);
    EXPECT_EQ(image.Sprite, "icons/Speed");
}

TEST_F(UpgradeUiElementTest, APunchOnAPunchStillSettlesAtTheRestScale) {
    for (bool isIcon : {true, false}) {
        SCOPED_TRACE(isIcon ? "icon" : "value text");
        GameObject& object = Make("Punched");
        // A rest scale other than 1 catches a punch that settles at 1 and not at the object's own
        // scale.
        object.GetTransform().SetLocalScale({2, 2, 2});
        // The cast gives both branches the common base type, which the conditional needs to yield
        // a single reference.
        UpgradeUiElement& element =
            isIcon ? static_cast<UpgradeUiElement&>(object.AddComponent<UpgUiElementIcon>())
                   : object.AddComponent<UpgUiElementValueText>();
        element.OnLevelChanged();
        Seconds(0.1f);
        EXPECT_NE(object.GetTransform().LocalScale(), (Vector3{2, 2, 2})) << "it swells";
        // The first punch is still running, so the scale is off its rest value. Taking that scale
        // as the new rest would leave the object swollen for good.
        element.OnLevelChanged();
        Seconds(0.6f);
        EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    }
}

TEST_F(UpgradeUiElementTest, AContainerSetterFeedsItsElementsWhileEnabled) {
    GameObject& sign = Make("Sign");
    sign.SetActive(false);
    auto& setter = sign.AddComponent<UpgradeDataContainerSetter>();
    setter.Data = &speed;
    GameObject& levelObject = Make("Level", sign);
    auto& label = levelObject.AddComponent<RichTextLabel>();
    levelObject.AddComponent<UpgUiElementValueText>();
    // Counted while the sign is inactive, as the number to return to once it is disabled again.
    const size_t listeners = speed.OnLevelChanged.SubscriberCount();

    sign.SetActive(true);
    EXPECT_EQ(label.Text(), "LEVEL 1");
    speed.Upgrade(world.Save());
    EXPECT_EQ(label.Text(), "LEVEL 2");

    sign.SetActive(false);
    // A subscription left behind would keep updating a hidden sign, and further enabling would add
    // more of them.
    EXPECT_EQ(speed.OnLevelChanged.SubscriberCount(), listeners);
    speed.Upgrade(world.Save());
    EXPECT_EQ(label.Text(), "LEVEL 2") << "a disabled sign no longer follows the level";
    // The level rose to 3 while the sign was off, so enabling must read it afresh and not wait for
    // the next change.
    sign.SetActive(true);
    EXPECT_EQ(label.Text(), "LEVEL 3");
}

}  // namespace
}  // namespace halvorn

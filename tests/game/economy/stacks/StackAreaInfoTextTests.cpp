/*
 * Checks a label that fills tags in a format string with the numbers of a stack. The text is
 * written on the first frame and after that follows the stack's changes directly, so later checks
 * need no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextLabel.h"
#include "game/economy/stacks/DeliveryArea.h"
#include "game/economy/stacks/StackAreaInfoText.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

class InfoTextTest : public StackScene {
protected:
    DeliveryArea& box = Stack<DeliveryArea>("TurretBox", 10, 10);

    // Area and Format are set while the object is inactive, so the component finds them when it
    // starts. The label sits on the same object, where Text looks it up.
    StackAreaInfoText& Info(const std::string& format) {
        GameObject& object = Inactive("BoxText");
        object.AddComponent<RichTextLabel>();
        auto& info = object.AddComponent<StackAreaInfoText>();
        info.Area = box.Handle<StackArea>();
        info.Format = format;
        object.SetActive(true);
        return info;
    }
    static const std::string& Text(const StackAreaInfoText& info) {
        return info.GetComponent<RichTextLabel>()->Text();
    }
};

TEST_F(InfoTextTest, FillsEveryTagWithTheStacksNumbersOnTheFirstFrame) {
    Fill(box, bullet, 3);
    // With 3 of 10 places taken the empty space is 7. A repeated tag is replaced each time, and
    // markup that is not a known tag passes through.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[countInStack]/[capacity]", "3/10"},
        {"[emptySpace] left", "7 left"},
        {"[countInStack] + [countInStack] of [capacity]", "3 + 3 of 10"},
        {"<sprite=2>[capacity]", "<sprite=2>10"},
        {"Bullets", "Bullets"},
    };
    std::vector<StackAreaInfoText*> infos;
    for (const auto& [format, expected] : cases) infos.push_back(&Info(format));
    Frames(1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Text(*infos[i]), cases[i].second) << cases[i].first;
}

TEST_F(InfoTextTest, FollowsTheStackOnlyWhileEnabled) {
    StackAreaInfoText& info = Info("[countInStack]/[capacity]");
    Frames(1);
    EXPECT_EQ(Text(info), "0/10");
    Fill(box, bullet, 2);
    EXPECT_EQ(Text(info), "2/10");
    box.GetFromStack();
    EXPECT_EQ(Text(info), "1/10");

    info.SetEnabled(false);
    Fill(box, bullet, 1);
    EXPECT_EQ(Text(info), "1/10");
    info.SetEnabled(true);
    // The bullet added while disabled was missed by the label, yet the next change shows 3 and not
    // 2: the text is built from the stack's current count.
    Fill(box, bullet, 1);
    EXPECT_EQ(Text(info), "3/10");
}

}  // namespace
}  // namespace halvorn::testing

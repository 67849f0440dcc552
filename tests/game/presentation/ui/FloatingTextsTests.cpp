/*
 * Checks the short texts that pop up over the game, such as an amount gained. The fixture loads
 * the shipped text template and a bare canvas, then asks FloatingTexts to show a text at a screen
 * point. The tests follow its position, colour and return to the pool, and check that a second
 * text carries nothing over from the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/RegisterGameTypes.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/FloatingTexts.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// A file that cannot be opened gives an empty string, so a wrong path shows up later, when the
// library or scene is used.
std::string ReadContent(const char* path) {
    std::ifstream file(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class FloatingTextsTest : public testing::ContentSceneTest {
protected:
    FloatingTextsTest() : ContentSceneTest("scenes/Base.json") {
        // Types are registered first, since the template and the scene name their components by
        // type.
        RegisterGameTypes(registry);
        LoadLibrary({{"templates/ui/FloatingText.json", ReadContent("templates/ui/FloatingText.json")}});
        Load(R"([{"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}, {"type": "MainCanvas"}]}])");
        world.GetInput().SetScreenSize(1242, 2208);
        Frames(1);
    }

    FloatingText* Shown() {
        // Each test shows one text at a time, so the first one found is the one meant.
        std::vector<FloatingText*> texts = world.FindObjectsOfType<FloatingText>();
        return texts.empty() ? nullptr : texts.front();
    }
};

TEST_F(FloatingTextsTest, ATextRisesFadesAndIsBackInThePoolTwoRealSecondsAfterItShowed) {
    // A slowed game must not keep its texts: the lifetime runs on real time.
    world.GetTime().SetTimeScale(0.25f);
    FloatingTexts::Of(world).ShowFloatingText(Vector2{621, 1104}, "+25", Color::White());
    FloatingText* text = Shown();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "FloatingTexts");
    const RichTextLabel* label = text->Text.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "+25");
    const RectTransform* rect = text->GetComponent<RectTransform>();
    // The middle of the screen is the middle of the canvas.
    EXPECT_NEAR(rect->AnchoredPosition.x, 621.0f, 0.5f);
    EXPECT_NEAR(rect->AnchoredPosition.y, 1104.0f, 0.5f);

    // Rise and fade are both done after one second, and the clear text then stays out until two:
    // still active at 1.9, pooled at 2.1. On the slowed clock 2.1 seconds would count as 0.525.
    Seconds(1.0f);
    EXPECT_NEAR(rect->AnchoredPosition.y, 1104.0f + FloatingText::RISE, 1.0f);
    EXPECT_LT(label->TextColor.a, 0.01f);
    Seconds(0.9f);
    EXPECT_TRUE(text->GetGameObject().ActiveInHierarchy());
    Seconds(0.2f);
    EXPECT_TRUE(world.Pool().IsInPool(text->GetGameObject()));
}

TEST_F(FloatingTextsTest, ATextTakenAgainStartsFromItsNewPlaceAndColour) {
    FloatingTexts::Of(world).ShowFloatingText(Vector2{100, 100}, "+5", Color::White());
    // Past the two second lifetime, so the first text is back in the pool before the second is
    // asked for.
    Seconds(2.1f);
    const Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    FloatingTexts::Of(world).ShowFloatingText(Vector2{1000, 2000}, "+10", gold);
    FloatingText* text = Shown();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(world.Pool().Sizes().size(), 1u);
    EXPECT_EQ(text->Text.Get()->Text(), "+10");
    // The earlier use ended fully faded and raised by RISE; both the alpha and the height must be
    // set afresh.
    EXPECT_NEAR(text->Text.Get()->TextColor.a, 1.0f, 1e-4f);
    EXPECT_NEAR(text->GetComponent<RectTransform>()->AnchoredPosition.y, 2000.0f, 0.5f);
}

}  // namespace
}  // namespace halvorn

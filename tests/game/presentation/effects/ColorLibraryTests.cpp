/*
 * Checks how a level's colours reach the scene: a manager picks one of its libraries by level, and
 * changer components copy that library's colours to the renderer or label on their own object. The
 * fixture fills five libraries with shades that rise by 0.1, so a painted value tells which
 * library it came from. Painted builds an object with one changer and lets it paint. The last test
 * has a library repaint the changers in its list.
 */
#include "game/presentation/effects/ColorLibrary.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/IntRef.h"
#include "game/presentation/effects/ColorChangers.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Five looks, the ground of each a different grey so that which one painted shows in the colour.
class ColorLibraryTest : public testing::WorldTest {
protected:
    ColorManager& manager = *world.Assets().Create<ColorManager>("effects/Colors");
    IntRef& level = *world.Assets().Create<IntRef>("base/CurrentBaseLevel");

    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            auto* library = world.Assets().Create<ColorLibrary>("effects/Look" + std::to_string(i));
            // Runs from 0.1 for the first library to 0.5 for the fifth.
            const float shade = 0.1f * static_cast<float>(i + 1);
            library->BaseGroundColor = {shade, shade, shade, 1.0f};
            // The parts use different channels: walls only green, text only blue, field ground
            // only red. A changer that took another part's colour would show up in the channel the
            // test reads.
            library->BaseWallColor = {0.0f, shade, 0.0f, 1.0f};
            library->BaseTextColor = {0.0f, 0.0f, shade, 1.0f};
            library->FieldGroundColor = {shade, 0.0f, 0.0f, 1.0f};
            library->FieldPathwayColor = {shade, shade, 0.0f, 1.0f};
            library->FieldGroundTextures = "grass";
            library->FieldGroundTiling = {8.0f, 8.0f};
            manager.ColorLibraries.push_back(library);
        }
    }

    // The object is inactive while it is put together, because the changer needs its manager and
    // level by the time it is switched on. The level must hold its value before this call.
    // Renderer and label are both added so that one helper serves changers of either kind, and the
    // white start shows when nothing was painted.
    template <class Changer>
    Changer& Painted(const char* name) {
        GameObject& object = Make(name);
        object.SetActive(false);
        object.AddComponent<MeshRenderer>().BaseColor = Color::White();
        object.AddComponent<RichTextLabel>();
        Changer& changer = object.AddComponent<Changer>();
        changer.ColorManager = &manager;
        changer.CurrentLevel = &level;
        object.SetActive(true);
        Frames(1);
        return changer;
    }
    static Color Shown(const ColorChangerBase& changer) {
        return changer.GetGameObject().GetComponent<MeshRenderer>()->BaseColor;
    }
};

TEST_F(ColorLibraryTest, EachBaseLevelTakesItsLibraryRoundTheList) {
    struct Case {
        int32_t Level;
        int Library;
    };
    // The index is level - 1 wrapped into 0 to 4, also for negative levels: 6 gives 5, which wraps
    // to 0; 0 gives -1, which wraps to 4; -3 gives -4, which wraps to 1. INT_MIN is there because
    // subtracting 1 from it does not fit in an int.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{6, 0}, Case{7, 1}, Case{0, 4}, Case{-3, 1},
                          Case{INT_MIN, 1}, Case{INT_MAX, 1}}) {
        SCOPED_TRACE(c.Level);
        level.SetValue(c.Level);
        EXPECT_EQ(manager.LibraryFor(c.Level), manager.ColorLibraries[static_cast<size_t>(c.Library)]);
        auto& ground = Painted<BaseGroundColorChanger>("Base Ground");
        EXPECT_NEAR(Shown(ground).r, 0.1f * static_cast<float>(c.Library + 1), 1e-5f);
        world.Destroy(ground.GetGameObject());
    }
}

TEST_F(ColorLibraryTest, EveryChangerPaintsItsOwnPartFromTheLibrary) {
    level.SetValue(3);  // the third look
    auto& wall = Painted<BaseWallColorChanger>("Wall");
    auto& text = Painted<BaseTextColorChanger>("Base Name");
    auto& field = Painted<FieldGroundColorChanger>("Field Ground");
    auto& path = Painted<FieldPathColorChanger>("Field Path");
    EXPECT_NEAR(Shown(wall).g, 0.3f, 1e-5f);
    EXPECT_NEAR(text.GetGameObject().GetComponent<RichTextLabel>()->TextColor.b, 0.3f, 1e-5f);
    EXPECT_NEAR(Shown(field).r, 0.3f, 1e-5f);
    const MeshRenderer& grass = *field.GetGameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(grass.ResolveTexture(MaterialProperty::BaseMap), nullptr);
    EXPECT_EQ(*grass.ResolveTexture(MaterialProperty::BaseMap), "grass");
    EXPECT_EQ(grass.Material().GetTextureScale(MaterialProperty::BaseMap), (Vector2{8.0f, 8.0f}));
    const MeshRenderer& road = *path.GetGameObject().GetComponent<MeshRenderer>();
    EXPECT_NEAR(Shown(path).g, 0.3f, 1e-5f);
    EXPECT_EQ(road.ResolveTexture(MaterialProperty::BaseMap), nullptr) << "no texture named, none set";
    // The field's library tiling of 8 by 8 does not carry over to the path, which keeps 1 by 1.
    EXPECT_EQ(road.ResolveVector(MaterialProperty::BaseTiling), (Vector2{1.0f, 1.0f}));
}

TEST_F(ColorLibraryTest, WithoutALibraryNothingIsPaintedAndNothingFails) {
    // Emptied before the changers are made, so they find no library when they are switched on.
    manager.ColorLibraries.clear();
    level.SetValue(2);
    auto& ground = Painted<BaseGroundColorChanger>("Base Ground");
    auto& text = Painted<BaseTextColorChanger>("Base Name");
    EXPECT_EQ(Shown(ground), Color::White());
    // The fixture sets no text colour, so this white is the label's own default.
    EXPECT_EQ(text.GetGameObject().GetComponent<RichTextLabel>()->TextColor, Color::White());
}

TEST_F(ColorLibraryTest, ARepaintGoesThroughTheChangersInOrderAndStopsAtOneThatIsGone) {
    level.SetValue(1);
    ColorLibrary& library = *manager.ColorLibraries[0];
    auto& first = Painted<BaseGroundColorChanger>("First");
    auto& second = Painted<BaseGroundColorChanger>("Second");
    auto& third = Painted<BaseGroundColorChanger>("Third");
    EXPECT_EQ(library.ChangerCount(), 3u) << "each enabled changer is listed with its library";

    // Changing the library's colour repaints nothing by itself. The new value reaches a changer
    // only through UpdateColorsInRuntime, which is why the third one can still show 0.1 at the
    // end.
    library.BaseGroundColor = {0.9f, 0.9f, 0.9f, 1.0f};
    world.Destroy(second.GetComponent<MeshRenderer>()->GetGameObject());
    Frames(1);
    // A changer switched off has left the list; so take one that is gone without having left it.
    library.RemoveAllChangers();
    library.AddColorChanger(first);
    GameObject& ghost = Make("Ghost");
    // This changer gets no manager or level, so it is tied to no library, and destroying it leaves
    // the entry added by hand in the list.
    auto& gone = ghost.AddComponent<BaseGroundColorChanger>();
    library.AddColorChanger(gone);
    // The order of adding is the order of repainting: first is reached before the missing changer,
    // third would come after it.
    library.AddColorChanger(third);
    world.Destroy(ghost);
    Frames(1);
    library.UpdateColorsInRuntime();
    EXPECT_NEAR(Shown(first).r, 0.9f, 1e-5f);
    EXPECT_NEAR(Shown(third).r, 0.1f, 1e-5f) << "the repaint stopped at the changer that was gone";
}

}  // namespace
}  // namespace halvorn

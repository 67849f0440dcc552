#include <gtest/gtest.h>

#include "engine/ui/RichTextLabel.h"
#include "game/weapons/DPSText.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

class DPSTextTest : public testing::WeaponScene {};

// As the content writes it: the "suffix" comes first and the "prefix" last.
TEST_F(DPSTextTest, ShowsTheSuffixTheWholeDamagePerSecondThenThePrefix) {
    GameObject& object = Make("Dps");
    RichTextLabel& label = object.AddComponent<RichTextLabel>();
    DPSText& text = object.AddComponent<DPSText>();
    text.Text = label.Handle<RichTextLabel>();
    text.suffix = "DPS ";
    text.prefix = " /s";
    text.Weapon = &data;
    data.FireRate = 100;  // 1.67 shots a second
    data.Damage = 10;
    data.ProjectileCount = 1;
    text.UpdateText();
    EXPECT_EQ(label.Text(), "DPS 16 /s") << "16.67 rounded down";

    data.ProjectileTemplate = nullptr;
    text.UpdateText();
    EXPECT_EQ(label.Text(), "DPS -999 /s") << "a weapon that throws nothing";
}

}  // namespace
}  // namespace halvorn

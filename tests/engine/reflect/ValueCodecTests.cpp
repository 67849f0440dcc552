/*
 * Reads scenes and data assets from JSON text and checks what ends up in component fields, asset
 * fields and game objects. The fixture's constructor lays down a small library of events, a bool
 * asset and a template. A test then loads a scene or further assets that may refer to them.
 * Reading problems gather in the shared report, so a test expects that to be empty before it
 * trusts the loaded values. Expected references are looked up again through the world's assets or
 * by object name and compared by identity.
 */
#include <gtest/gtest.h>

#include "game/framework/BoolRef.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Gate;
using testing::Lift;
using testing::Sampler;

class ContentValues : public testing::ContentTest {
protected:
    ContentValues() {
        Library({{"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                 {"data/events/Opened.json", R"({"type": "GameEvent"})"},
                 {"data/player/IsAlive.json", R"({"type": "BoolRef", "fields": {"Value": true}})"},
                 {"templates/props/Crate.json", R"({"id": "crate", "name": "Crate"})"}});
    }

    // The text in fields is spliced in as raw JSON, so it must be a whole object with its own
    // braces. Problems are only expected, not asserted, because a gtest ASSERT cannot leave a
    // function that returns a value. Callers therefore check the returned pointer themselves.
    Sampler* LoadSampler(const std::string& fields) {
        Scene(R"([{"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": )" + fields + "}]}]");
        EXPECT_TRUE(report.Empty()) << report.ToString();
        return Get<Sampler>("S");
    }
};

TEST_F(ContentValues, ReadsEveryValueType) {
    Sampler* sampler = LoadSampler(R"({
        "Flag": true, "Count": -2147483648, "Ratio": 0.125, "Precise": 0.1, "Table": [1.5, -2, 1e10],
        "Text": "<sprite=0> 金币 x2", "Moment": "FirstFrame", "Curve": "OutBack", "Key": "Space",
        "Sound": "Wpn14Shuriken", "Music": 2, "Size": [3, 4], "Offset": [1, 2, 3], "Angles": [0, 90, -45],
        "Tint": "#E74C3C80", "Mask": ["Player", "Enemy"], "Switches": [true, false, true],
        "Record": {"Speed": 2.5, "Table": [7]},
        "Records": [{"Count": 1}, {"Count": 2, "Speed": 0}]})");
    ASSERT_NE(sampler, nullptr);
    EXPECT_TRUE(sampler->Flag);
    // The lowest int is the edge case here: its magnitude, 2147483648, does not fit in a 32-bit
    // int, so reading the digits first and negating afterwards would overflow.
    EXPECT_EQ(sampler->Count, INT32_MIN);
    EXPECT_FLOAT_EQ(sampler->Ratio, 0.125f);
    // 0.1 has no exact binary form, so a value that passed through a float on the way would be off
    // by about 1.5e-9 and fail here.
    EXPECT_DOUBLE_EQ(sampler->Precise, 0.1);
    EXPECT_EQ(sampler->Table, (std::vector<double>{1.5, -2, 1e10}));
    EXPECT_EQ(sampler->Text, "<sprite=0> 金币 x2");
    EXPECT_EQ(sampler->Moment, SetTime::FirstFrame);
    EXPECT_EQ(sampler->Curve, Ease::OutBack);
    EXPECT_EQ(sampler->Key, KeyCode::Space);
    EXPECT_EQ(sampler->Sound, SoundId::Wpn14Shuriken);
    // The content gives the number 2 rather than a name, so an enum field accepts either spelling.
    EXPECT_EQ(sampler->Music, MusicId::Wpn13ChainsawLoop);
    EXPECT_EQ(sampler->Size.x, 3);
    EXPECT_EQ(sampler->Size.y, 4);
    EXPECT_EQ(sampler->Offset.z, 3);
    EXPECT_EQ(sampler->Angles.z, -45);
    EXPECT_EQ(sampler->Tint.ToHex(), "#E74C3C80");
    // Each layer name sets the bit of its layer number: Player is 8 and Enemy is 9, which gives
    // 256 + 512 = 768.
    EXPECT_EQ(sampler->Mask, (1u << 8) | (1u << 9));
    EXPECT_EQ(sampler->Switches, (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(sampler->Record.Speed, 2.5f);
    EXPECT_EQ(sampler->Record.Table, std::vector<double>{7});
    ASSERT_EQ(sampler->Records.size(), 2u);
    EXPECT_EQ(sampler->Records[1].Count, 2);
    // A written 0 must win over the record's default of 1, so zero may not be treated as absent.
    EXPECT_EQ(sampler->Records[1].Speed, 0.0f);
    EXPECT_EQ(sampler->Records[0].Speed, 1.0f);  // a record's absent field keeps its default too
}

TEST_F(ContentValues, AbsentFieldsKeepTheirDefaults) {
    Sampler* sampler = LoadSampler(R"({"Count": 9})");
    ASSERT_NE(sampler, nullptr);
    // Expected values come from a default-constructed sampler, so changing a default in the type
    // does not break this test.
    const Sampler fresh;
    EXPECT_EQ(sampler->Count, 9);
    EXPECT_EQ(sampler->Ratio, fresh.Ratio);
    EXPECT_EQ(sampler->Text, fresh.Text);
    EXPECT_EQ(sampler->Offset.y, fresh.Offset.y);
    EXPECT_EQ(sampler->Tint, fresh.Tint);
    EXPECT_EQ(sampler->Moment, fresh.Moment);
    EXPECT_EQ(sampler->Event, nullptr);
    EXPECT_TRUE(sampler->OnUse.Empty());
}

TEST_F(ContentValues, ColoursAndMasksHaveTwoSpellings) {
    Sampler* sampler = LoadSampler(R"({"Tint": [0.5, 0.25, 1], "Mask": 5})");
    ASSERT_NE(sampler, nullptr);
    // Three numbers leave the alpha out, and it becomes 1.
    EXPECT_EQ(sampler->Tint, (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    // A plain number is taken as the bits themselves: 5 sets bits 0 and 2.
    EXPECT_EQ(sampler->Mask, 5u);
}

TEST_F(ContentValues, ResolvesEveryKindOfReference) {
    // The sampler stands first and refers to objects listed after it, so its references can only
    // be resolved once the whole scene has been created.
    Scene(R"([
        {"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": {
            "Event": "asset:events/BossDied", "Value": "asset:player/IsAlive", "Spawn": "template:props/Crate",
            "Target": "#door", "Node": "#door", "Door": "#door", "Openable": "#door/Gate",
            "Machine": "#lift/Mechanism", "Points": ["#door", "#lift"],
            "Events": ["asset:events/Opened", "asset:events/BossDied"], "Record": {"Anchor": "#lift"}}}]},
        {"id": "door", "name": "Door", "components": [{"type": "Gate"}]},
        {"id": "lift", "name": "Lift", "components": [{"type": "Lift", "fields": {"Power": 3, "Height": 2}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Sampler* sampler = Get<Sampler>("S");
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(sampler->Event, world.Assets().Find<GameEvent>("events/BossDied"));
    EXPECT_EQ(sampler->Value, world.Assets().Find<BoolRef>("player/IsAlive"));
    EXPECT_TRUE(world.Assets().Find<BoolRef>("player/IsAlive")->Value());
    // Templates are looked up with their prefix, while data assets are looked up by the bare path.
    EXPECT_EQ(sampler->Spawn, world.Assets().Find<ObjectTemplate>("template:props/Crate"));
    EXPECT_EQ(sampler->Target.Get(), At("Door"));
    // The same text "#door" gives an object, a transform or a gate, depending on the type of the
    // field that reads it.
    EXPECT_EQ(sampler->Node.Get(), &At("Door")->GetTransform());
    EXPECT_EQ(sampler->Door.Get(), Get<Gate>("Door"));
    // The field holds the interface part of the gate, which may lie at another address than the
    // gate itself, so the expected pointer is converted the same way.
    EXPECT_EQ(sampler->Openable.Get(), static_cast<testing::IOpenable*>(Get<Gate>("Door")));
    // The content asks for a Mechanism and gets the Lift, so a component can be named by a type it
    // derives from.
    EXPECT_EQ(sampler->Machine.Get(), Get<Lift>("Lift"));
    EXPECT_EQ(Get<Lift>("Lift")->Power, 3);
    EXPECT_EQ(Get<Lift>("Lift")->Height, 2);
    ASSERT_EQ(sampler->Points.size(), 2u);
    EXPECT_EQ(sampler->Points[1].Get(), &At("Lift")->GetTransform());
    EXPECT_EQ(sampler->Events[0]->Path(), "events/Opened");
    EXPECT_EQ(sampler->Record.Anchor.Get(), &At("Lift")->GetTransform());

    // Handles, not pointers: a reference reads as none once its object is gone.
    world.Destroy(*At("Door"));
    // The handles are checked after a full frame, so the test promises nothing about what they
    // read immediately after Destroy.
    Frames(1);
    EXPECT_EQ(sampler->Door.Get(), nullptr);
    EXPECT_EQ(sampler->Node.Get(), nullptr);
}

TEST_F(ContentValues, DataAssetsReferToEachOtherInAnyOrder) {
    // The catalog's path sorts before the assets it names, so reading files in path order meets
    // the references before their targets. The crate template comes from the fixture's own
    // library, which this second call adds to.
    Library({{"data/a/Catalog.json", R"({"type": "Catalog", "fields": {"Events": ["asset:z/Late"],
              "Speed": "asset:z/Speed", "Prefab": "template:props/Crate", "Tune": {"Count": 4}}})"},
             {"data/z/Late.json", R"({"type": "GameEvent"})"},
             {"data/z/Speed.json", R"({"type": "FloatRef", "fields": {"Value": 4.5}})"}});
    ASSERT_TRUE(report.Empty()) << report.ToString();
    auto* catalog = world.Assets().Find<testing::Catalog>("a/Catalog");
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->Events, std::vector<GameEvent*>{world.Assets().Find<GameEvent>("z/Late")});
    EXPECT_EQ(catalog->Speed->Value(), 4.5f);
    EXPECT_EQ(catalog->Prefab, world.Assets().Find<ObjectTemplate>("template:props/Crate"));
    EXPECT_EQ(catalog->Tune.Count, 4);
}

TEST_F(ContentValues, ObjectsKeepTheirAuthoredNamesFlagsLayersAndPoses) {
    Scene(
        R"([{"id": "base", "name": "Base 基地", "layer": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
               "scale": [2, 2, 2], "children": [
                 {"id": "a", "name": "A", "active": false, "layer": 9},
                 {"id": "b", "name": "B", "components": [{"type": "Gate", "enabled": false}]}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    GameObject* base = At("Base 基地");
    ASSERT_NE(base, nullptr);
    // The layer name gives the same number that a mask uses as its bit.
    EXPECT_EQ(base->Layer(), 8);
    EXPECT_EQ(base->GetTransform().LocalPosition().y, 2);
    EXPECT_NEAR(base->GetTransform().LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(base->GetTransform().LocalScale().x, 2);
    ASSERT_EQ(base->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(base->GetTransform().Child(0)->GetGameObject().Name(), "A");  // children keep their order
    // An inactive object must still be found by its path, or this line would have nothing to ask.
    EXPECT_FALSE(At("Base 基地/A")->ActiveSelf());
    EXPECT_EQ(At("Base 基地/A")->Layer(), 9);
    EXPECT_FALSE(Get<Gate>("Base 基地/B")->Enabled());
    // Disabling a component leaves its object active, and an inactive sibling has no effect on it
    // either.
    EXPECT_TRUE(At("Base 基地/B")->ActiveInHierarchy());
}

}  // namespace
}  // namespace halvorn

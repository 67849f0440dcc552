/*
 * Builds objects from templates in three ways, through a scene file, the object pool and a direct
 * Instantiate, and checks that all give the same tree. The fixture loads two templates, one nested
 * in the other, so overrides can be stacked from template to wrapping template to scene. Two rules
 * run through the tests: references inside a template lead into the instance that holds them, and
 * an override changes only the fields it names.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectPool.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Gate;
using testing::Sampler;

// A crate with a lid; the crate's sampler points at its own lid. A wall holds a crate with a changed lid.
class Templates : public testing::ContentTest {
protected:
    Templates() {
        // Ids and names serve different purposes. Overrides and "#" references go by id, while
        // At() and Find() go by name, so the lid that Wall renames to "Iron Lid" is still
        // addressed as "lid".
        Library({{"templates/props/Crate.json", R"({"id": "crate", "name": "Crate", "components": [
                      {"type": "Sampler", "fields": {"Door": "#lid", "Target": "#crate", "Count": 1,
                                                     "OnUse": [{"target": "#lid/Gate", "op": "Open"}]}}],
                    "children": [
                      {"id": "lid", "name": "Lid", "position": [0, 1, 0],
                       "components": [{"type": "Gate", "fields": {"Label": "lid"}}]},
                      {"id": "label", "name": "Label"}]})"},
                 {"templates/props/Wall.json", R"({"id": "wall", "name": "Wall", "children": [
                      {"id": "crate", "template": "template:props/Crate", "name": "Wall Crate",
                       "overrides": {"lid": {"name": "Iron Lid", "components": [
                           {"type": "Gate", "fields": {"Label": "iron"}}]}}}]})"}});
        EXPECT_TRUE(report.Empty()) << report.ToString();
    }

    // Each call gives the same stored template, which the pool test needs because the pool tells
    // templates apart by this object.
    const ObjectTemplate& Crate() { return *world.Assets().Find<ObjectTemplate>("template:props/Crate"); }
};

TEST_F(Templates, AnInstanceIsTheTemplatesTree) {
    // The entry gives no name, so the instance is called "Crate" as in the template, while "c" is
    // only its id within the scene.
    Scene(R"([{"id": "c", "template": "template:props/Crate", "position": [5, 0, 0]},
              {"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": {"Door": "#c.lid/Gate",
                                                                                    "Target": "#c"}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    GameObject* crate = At("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTransform().LocalPosition().x, 5);
    // The crate stands at (5, 0, 0) and the lid at (0, 1, 0) within it, so the lid's world height
    // is 1.
    EXPECT_EQ(At("Crate/Lid")->GetTransform().Position().y, 1);
    // The template says "#lid"; in the instance that must have become this crate's own lid.
    EXPECT_EQ(Get<Sampler>("Crate")->Door.Get(), Get<Gate>("Crate/Lid"));
    EXPECT_EQ(Get<Sampler>("Crate")->Target.Get(), crate);
    // The scene reaches into the instance by "<instance id>.<id in the template>".
    EXPECT_EQ(Get<Sampler>("S")->Door.Get(), Get<Gate>("Crate/Lid"));
    EXPECT_EQ(Get<Sampler>("S")->Target.Get(), crate);
    Get<Sampler>("Crate")->OnUse.Invoke();
    // The event is bound to the Open of the lid's Gate, and the recorded text starts with that
    // gate's label, which shows that the binding was resolved too.
    EXPECT_EQ(testing::Calls(), std::vector<std::string>{"lid.Open"});
}

TEST_F(Templates, OverridesChangeOneInstanceOnly) {
    // Name and active state on the entry itself apply to the instance's root. To change the root's
    // components, the overrides address it by its id in the template, "crate", not by the
    // instance's id "a".
    Scene(R"([{"id": "a", "template": "template:props/Crate", "name": "Crate A", "active": false,
               "overrides": {
                 "crate": {"components": [{"type": "Sampler", "fields": {"Count": 7}}]},
                 "lid": {"name": "Open Lid", "position": [0, 3, 0], "layer": "Enemy",
                         "components": [{"type": "Gate", "enabled": false, "fields": {"Label": "a"}}]},
                 "label": {"active": false}}},
              {"id": "b", "template": "template:props/Crate", "name": "Crate B"}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // The path lookup also finds inactive objects, so the flag can be read here.
    EXPECT_FALSE(At("Crate A")->ActiveSelf());
    // The override is matched to the existing Sampler by type and changes it in place: Count goes
    // from 1 to 7.
    EXPECT_EQ(Get<Sampler>("Crate A")->Count, 7);
    ASSERT_NE(At("Crate A/Open Lid"), nullptr);
    EXPECT_EQ(At("Crate A/Open Lid")->GetTransform().LocalPosition().y, 3);
    // Files give a layer by name; the object stores its number.
    EXPECT_EQ(At("Crate A/Open Lid")->Layer(), 9);
    EXPECT_EQ(Get<Gate>("Crate A/Open Lid")->Label, "a");
    EXPECT_FALSE(Get<Gate>("Crate A/Open Lid")->Enabled());
    EXPECT_FALSE(At("Crate A/Label")->ActiveSelf());
    // Untouched fields keep the template's values, and the other instance is the plain template.
    EXPECT_EQ(Get<Sampler>("Crate A")->Door.Get(), Get<Gate>("Crate A/Open Lid"));
    EXPECT_EQ(Get<Sampler>("Crate B")->Count, 1);
    EXPECT_EQ(Get<Gate>("Crate B/Lid")->Label, "lid");
    EXPECT_TRUE(At("Crate B/Label")->ActiveSelf());
}

TEST_F(Templates, NestWithTheOutermostOverrideWinning) {
    // The lid's label is set three times: "lid" in Crate, "iron" in Wall and, for x alone, "gold"
    // in the scene. The key "crate.lid" goes through the nested instance's id in Wall to the lid's
    // id in Crate.
    Scene(R"([{"id": "w", "template": "template:props/Wall"},
              {"id": "x", "template": "template:props/Wall",
               "overrides": {"crate.lid": {"components": [{"type": "Gate", "fields": {"Label": "gold"}}]}}},
              {"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": {"Door": "#x.crate.lid"}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Both instances are named "Wall", so a path could not tell them apart. The roots are gathered
    // instead, relying on them coming in file order: w first, then x.
    std::vector<GameObject*> walls;
    for (GameObject* root : world.RootObjects()) {
        if (root->Name() == "Wall") walls.push_back(root);
    }
    ASSERT_EQ(walls.size(), 2u);
    Transform* lid = walls[0]->GetTransform().Find("Wall Crate")->Find("Iron Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->GetGameObject().GetComponent<Gate>()->Label, "iron");
    // Still found as "Iron Lid": the scene changes only the label, so the name given by Wall
    // stays.
    Transform* gold = walls[1]->GetTransform().Find("Wall Crate")->Find("Iron Lid");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetGameObject().GetComponent<Gate>()->Label, "gold");
    EXPECT_EQ(Get<Sampler>("S")->Door.Get(), gold->GetGameObject().GetComponent<Gate>());
}

TEST_F(Templates, ThePoolBuildsThemAndKeysOnTheTemplate) {
    Ref<GameObject> first = world.Pool().Spawn(Crate(), {1, 0, 0}, Quaternion::Identity());
    Ref<GameObject> second = world.Pool().Spawn(Crate(), {2, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "Crate");
    // Counted per template; the two spawns fall under one key although Crate() was called anew
    // each time.
    EXPECT_EQ(world.Pool().InstanceCount(Crate()), 2u);
    // Each instance's references point into itself.
    Gate* firstLid = first->GetTransform().Find("Lid")->GetGameObject().GetComponent<Gate>();
    Gate* secondLid = second->GetTransform().Find("Lid")->GetGameObject().GetComponent<Gate>();
    EXPECT_EQ(first->GetComponent<Sampler>()->Door.Get(), firstLid);
    EXPECT_EQ(second->GetComponent<Sampler>()->Door.Get(), secondLid);
    world.Pool().Return(*first);
    Ref<GameObject> again = world.Pool().Spawn(Crate(), {3, 0, 0}, Quaternion::Identity());
    // The returned crate is handed out again instead of a third being built, so the address
    // matches and the count below stays at 2.
    EXPECT_EQ(again.Get(), first.RawPointer());
    EXPECT_EQ(world.Pool().InstanceCount(Crate()), 2u);
}

TEST_F(Templates, InstantiateBuildsThemToo) {
    const auto& wall = *world.Assets().Find<ObjectTemplate>("template:props/Wall");
    GameObject& instance = world.Instantiate(wall);
    EXPECT_EQ(instance.Name(), "Wall");
    // The root remembers the template it was built from by address, so wall has to be a reference
    // and not a copy.
    EXPECT_EQ(instance.SourceTemplate(), &wall);
    Transform* crate = instance.GetTransform().Find("Wall Crate");
    ASSERT_NE(crate, nullptr);
    // The override that Wall makes inside its nested crate must also apply when no scene file is
    // involved.
    EXPECT_EQ(crate->Find("Iron Lid")->GetGameObject().GetComponent<Gate>()->Label, "iron");
    EXPECT_TRUE(crate->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace halvorn

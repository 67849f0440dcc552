#include <gtest/gtest.h>

#include "engine/scene/ObjectPool.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Gate;
using testing::Sampler;

// A base with a gate, a yard and a nested spawner; a harbour that inherits from it, changes some of it and
// puts a boss spawner in place of the plain one; a quiet variant that changes nothing but its spawner.
class TemplateInheritance : public testing::ContentTest {
protected:
    TemplateInheritance() {
        Library({{"templates/props/Spawner.json", R"({"id": "spawner", "name": "Spawner",
                      "components": [{"type": "Gate", "fields": {"Label": "plain"}}],
                      "children": [{"id": "point", "name": "Point"}]})"},
                 {"templates/props/BossSpawner.json", R"({"id": "boss", "name": "Boss Spawner",
                      "components": [{"type": "Gate", "fields": {"Label": "boss"}}],
                      "children": [{"id": "point", "name": "Boss Point", "position": [0, 0, 2]},
                                   {"id": "cage", "name": "Cage"}]})"},
                 {"templates/bases/Base.json", R"({"id": "base", "name": "Base",
                      "components": [{"type": "Sampler", "fields": {"Count": 1, "Text": "base",
                                                                   "Door": "#gate", "Target": "#gate"}}],
                      "children": [
                        {"id": "gate", "name": "Gate", "position": [0, 0, 4],
                         "components": [{"type": "Gate", "fields": {"Label": "gate"}}]},
                        {"id": "yard", "name": "Yard"},
                        {"id": "spawner", "template": "template:props/Spawner", "name": "North Spawner",
                         "overrides": {"point": {"position": [1, 0, 0]}}}]})"},
                 {"templates/bases/Harbour.json", R"({"id": "base", "template": "template:bases/Base",
                      "name": "Harbour", "overrides": {
                        "base": {"components": [{"type": "Sampler", "fields": {"Count": 2, "Target": "#yard"}}]},
                        "gate": {"name": "Sea Gate", "components": [{"type": "Gate", "fields": {"Label": "sea"}}]},
                        "spawner": {"template": "template:props/BossSpawner", "position": [0, 0, 5]},
                        "spawner.cage": {"active": false}}})"},
                 {"templates/bases/Quiet.json", R"({"id": "base", "template": "template:bases/Base",
                      "overrides": {"spawner": {"template": "template:props/BossSpawner"}}})"}});
        EXPECT_TRUE(report.Empty()) << report.ToString();
    }

    const ObjectTemplate& Template(const std::string& path) {
        return *world.Assets().Find<ObjectTemplate>("template:" + path);
    }
};

TEST_F(TemplateInheritance, AnInstanceOfAVariantSeesEachFieldFromTheOutermostFileThatSetsIt) {
    Scene(
        R"([{"id": "h", "template": "template:bases/Harbour", "name": "Second Harbour", "position": [100, 0, 0],
               "overrides": {
                 "gate": {"components": [{"type": "Gate", "fields": {"Label": "second"}}]},
                 "spawner.point": {"position": [0, 0, 9]},
                 "yard": {"active": false}}},
              {"id": "b", "template": "template:bases/Base"},
              {"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": {"Target": "#h.spawner.cage",
                                                                                    "Door": "#b.gate"}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();

    // The instance's own name and pose.
    GameObject* harbour = At("Second Harbour");
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->GetTransform().LocalPosition().x, 100);
    // The root's component: the variant's count and target, the base's text and door.
    auto* sampler = harbour->GetComponent<Sampler>();
    EXPECT_EQ(sampler->Count, 2);
    EXPECT_EQ(sampler->Text, "base");
    EXPECT_EQ(sampler->Target.Get(), At("Second Harbour/Yard"));
    EXPECT_EQ(sampler->Door.Get(), Get<Gate>("Second Harbour/Sea Gate"));
    // The gate: the variant's name, the instance's label, the base's pose.
    ASSERT_NE(At("Second Harbour/Sea Gate"), nullptr);
    EXPECT_EQ(Get<Gate>("Second Harbour/Sea Gate")->Label, "second");
    EXPECT_EQ(At("Second Harbour/Sea Gate")->GetTransform().LocalPosition().z, 4);
    EXPECT_FALSE(At("Second Harbour/Yard")->ActiveSelf());

    // The spawner is the boss spawner now, under the name the base gives it and where the variant puts it.
    GameObject* spawner = At("Second Harbour/North Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->GetComponent<Gate>()->Label, "boss");
    EXPECT_EQ(spawner->GetTransform().LocalPosition().z, 5);
    ASSERT_EQ(spawner->GetTransform().Children().size(), 2u);
    // Its point keeps the base's override under the instance's, which wins; its cage is the variant's.
    GameObject* point = At("Second Harbour/North Spawner/Boss Point");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetTransform().LocalPosition(), Vector3(0, 0, 9));
    EXPECT_FALSE(At("Second Harbour/North Spawner/Cage")->ActiveSelf());
    // The scene reaches into the variant by the base's ids.
    EXPECT_EQ(Get<Sampler>("S")->Target.Get(), At("Second Harbour/North Spawner/Cage"));

    // The base itself is untouched: its plain spawner, its own gate and counts.
    EXPECT_EQ(Get<Sampler>("Base")->Count, 1);
    EXPECT_EQ(Get<Sampler>("Base")->Target.Get(), At("Base/Gate"));
    EXPECT_EQ(Get<Sampler>("S")->Door.Get(), Get<Gate>("Base/Gate"));
    EXPECT_EQ(Get<Gate>("Base/North Spawner")->Label, "plain");
    EXPECT_EQ(At("Base/North Spawner/Point")->GetTransform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(At("Base/Yard")->ActiveSelf());
}

TEST_F(TemplateInheritance, AVariantIsATemplateOfItsOwnForThePoolAndTakesItsBasesNameUnlessItGivesOne) {
    Ref<GameObject> harbour = world.Pool().Spawn(Template("bases/Harbour"), {}, Quaternion::Identity());
    Ref<GameObject> base = world.Pool().Spawn(Template("bases/Base"), {}, Quaternion::Identity());
    ASSERT_TRUE(harbour && base);
    EXPECT_EQ(harbour->Name(), "Harbour");
    EXPECT_EQ(world.Pool().InstanceCount(Template("bases/Harbour")), 1u);
    EXPECT_EQ(world.Pool().InstanceCount(Template("bases/Base")), 1u);
    Transform* spawner = harbour->GetTransform().Find("North Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->GetGameObject().GetComponent<Gate>()->Label, "boss");
    EXPECT_EQ(harbour->GetComponent<Sampler>()->Target.Get(),
              &harbour->GetTransform().Find("Yard")->GetGameObject());

    GameObject& quiet = world.Instantiate(Template("bases/Quiet"));
    EXPECT_EQ(quiet.Name(), "Base");
    EXPECT_EQ(quiet.SourceTemplate(), &Template("bases/Quiet"));
    EXPECT_EQ(quiet.GetComponent<Sampler>()->Count, 1);
    ASSERT_NE(quiet.GetTransform().Find("North Spawner"), nullptr);
    EXPECT_NE(quiet.GetTransform().Find("North Spawner")->Find("Cage"), nullptr);
}

}  // namespace
}  // namespace halvorn

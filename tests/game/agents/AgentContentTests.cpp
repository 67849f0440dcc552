/*
 * Builds an enemy and a player from scene JSON and checks that the registered agent types, their
 * fields and the references between them come out as the content says. The fixture fills one type
 * registry from the engine, combat, weapon and agent modules and adds a test health component,
 * since the real health base is abstract. The first test asks the registry alone. The second loads
 * a scene, follows the references from health to reaction and back, and ends with a fire hit to
 * show that the wired objects work together.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/agents/EnemyDamageReaction.h"
#include "game/agents/PlayerDamageReaction.h"
#include "game/agents/RegisterAgentTypes.h"
#include "game/agents/StateManager.h"
#include "game/combat/RegisterCombatTypes.h"
#include "game/weapons/RegisterWeaponTypes.h"
#include "tests/game/agents/TestHealth.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

using testing::TestHealth;

// Types have to be in the registry before a test calls Load, because the scene names its
// components by the strings registered here.
class AgentContent : public testing::ContentSceneTest {
protected:
    AgentContent() : ContentSceneTest("scenes/Agents.json") {
        RegisterEngineTypes(registry);
        RegisterCombatTypes(registry);
        RegisterWeaponTypes(registry);
        RegisterAgentTypes(registry);
        registry.Register<TestHealth>("TestHealth");
        // The player's reaction refers to template:fx/PoisonCloud, so the library has to hold that
        // template before the scene is loaded. An id and a name are enough, as the test compares
        // the reference and spawns no cloud.
        LoadLibrary({{"templates/fx/PoisonCloud.json", R"({"id": "cloud", "name": "PoisonCloud"})"}});
    }
};

TEST_F(AgentContent, KnowsTheDamageTypesAndTheAgentComponents) {
    const EnumTable* types = registry.FindEnum("DamageType");
    ASSERT_NE(types, nullptr);
    // Content can store a damage type as a number, so these values are pinned: inserting a member
    // in the middle of the enum would shift the ones behind it.
    EXPECT_EQ(types->ValueOf("None"), 0);
    EXPECT_EQ(types->ValueOf("JumpWorldBack"), 1);
    EXPECT_EQ(types->ValueOf("Poison"), 2);
    EXPECT_EQ(types->ValueOf("Fire"), 3);
    EXPECT_EQ(types->ValueOf("KnockBack"), 4);

    // A fatal failure inside a helper returns from that helper alone. The wrapper makes it end
    // this test too, before the lookups below dereference what Find returns.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(
        registry,
        {{"EnemyDamageReaction", {}}, {"PlayerDamageReaction", {}}, {"TestHealth", {{"SetMaxToHealth"}}}}));
    ASSERT_NO_FATAL_FAILURE(
        testing::ExpectAbstractComponents(registry, {{"StateManager", {{"SetActive", "bool"}}},
                                                     {"HealthBase", {{"SetMaxToHealth"}}},
                                                     {"DamageReactionControllerCore", {}},
                                                     {"HitController", {}}}));
    EXPECT_NE(registry.Find("StateManager")->FindField("DebugState"), nullptr);
    EXPECT_NE(registry.Find("HitController")->FindField("HitForce"), nullptr);
    EXPECT_NE(registry.Find("HitController")->FindField("HitParticle"), nullptr);
}

TEST_F(AgentContent, AnEnemyAndAPlayerWireTheirHealthAndReactionsFromContent) {
    // References come in two forms here: "#enemyReaction/EnemyDamageReaction" names an object and
    // a component on it, while "#playerReaction" names the object and leaves the component to the
    // type of the field. Both have to end at a reaction component.
    Load(R"([
        {"id": "enemy", "name": "Enemy", "components": [
            {"type": "Rigidbody"},
            {"type": "TestHealth", "fields": {"MaxHealth": 250, "Immortal": false,
                "ReactionController": "#enemyReaction/EnemyDamageReaction"}}],
         "children": [
            {"id": "enemyReaction", "name": "Reaction", "components": [
                {"type": "EnemyDamageReaction", "fields": {"FireParticles": ["#flames"], "Rb": "#enemy",
                    "EnemyParent": "#enemy", "Health": "#enemy/TestHealth", "WallControlLayer": 256,
                    "CanKnockBack": false}}],
             "children": [{"id": "flames", "name": "Flames", "active": false}]}]},
        {"id": "player", "name": "Player", "components": [
            {"type": "Rigidbody"},
            {"type": "TestHealth", "fields": {"ReactionController": "#playerReaction"}}],
         "children": [
            {"id": "hips", "name": "Hips", "components": [{"type": "Rigidbody"}]},
            {"id": "playerReaction", "name": "Reaction", "components": [
                {"type": "PlayerDamageReaction", "fields": {"Rb": "#player", "Hips": "#hips",
                    "PlayerParent": "#player", "PoisonReactionParticle": "template:fx/PoisonCloud"}}]}]}])");

    auto* enemy = Find<TestHealth>("Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->MaxHealth, 250.0f);
    auto* enemyReaction = enemy->ReactionController.Get();
    ASSERT_NE(enemyReaction, nullptr);
    // The health's field has the base reaction type, so the cast proves that the concrete enemy
    // reaction was created and opens its own fields.
    auto* enemySide = dynamic_cast<EnemyDamageReaction*>(enemyReaction);
    ASSERT_NE(enemySide, nullptr);
    EXPECT_EQ(enemySide->Health.Get(), enemy);
    EXPECT_EQ(enemySide->Rb.Get(), Find<Rigidbody>("Enemy"));
    EXPECT_EQ(enemySide->EnemyParent.Get(), &enemy->GetTransform());
    ASSERT_EQ(enemySide->FireParticles.size(), 1u);
    EXPECT_EQ(enemySide->FireParticles[0]->Name(), "Flames");
    // The layer field is a bit mask, not a layer index: 256 is 1 << 8, the bit of layer 8.
    EXPECT_EQ(enemySide->WallControlLayer, 256u);
    EXPECT_FALSE(enemySide->CanKnockBack);

    auto* player = Find<TestHealth>("Player");
    ASSERT_NE(player, nullptr);
    auto* playerSide = dynamic_cast<PlayerDamageReaction*>(player->ReactionController.Get());
    ASSERT_NE(playerSide, nullptr);
    EXPECT_EQ(playerSide->Hips.Get(), Find<Rigidbody>("Hips"));
    EXPECT_EQ(playerSide->PlayerParent.Get(), &player->GetTransform());
    EXPECT_EQ(playerSide->PoisonReactionParticle, Asset<ObjectTemplate>("template:fx/PoisonCloud"));

    // The wiring carries a hit: fire lights the enemy's flames.
    enemy->GiveDamage(10.0f, Vector3::Zero(), Vector3::Right(), 20.0f, DamageType::Fire);
    // Flames is inactive in the content, so being active now can come from the hit alone.
    EXPECT_TRUE(enemySide->FireParticles[0]->ActiveSelf());
}

}  // namespace
}  // namespace halvorn

/*
 * Checks that the stack and carrying components can be built and wired from JSON content alone.
 * The fixture registers the game's types and loads a small money library that the scene draws on.
 * One test asks the registry for the types, their operations and their inherited fields. The other
 * loads a scene, fills the player's pile with pooled banknotes and moves the player into a
 * trigger, so that the transfer runs through the event named in the content and not through a
 * direct call.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/RichTextLabel.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/StackAreaInfoText.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

class CarryingContent : public testing::ContentSceneTest {
protected:
    CarryingContent() : ContentSceneTest("scenes/Home.json") {
        world.AddModule<PhysicsWorld>(world);
        RegisterGameTypes(registry);
        // Needs the types registered above, as the banknote's components name them. Money's Object
        // names the banknote template and the banknote's ResourceData names Money, so the two go
        // in by one call. Content refers to an entry by its path without the leading folder and
        // the extension: asset:economy/Money, template:items/Banknote.
        LoadLibrary({{"data/economy/Money.json", R"({"type": "ResourceSo", "fields": {
                              "SaveKey": "Money", "Value": 1, "Object": "template:items/Banknote"}})"},
                     {"data/economy/MoneyOnTheGround.json", R"({"type": "IntRef"})"},
                     {"templates/items/Banknote.json", R"({"id": "note", "name": "Banknote", "components": [
                              {"type": "BoxCollider", "fields": {"Size": [0.5, 0.08, 0.25]}},
                              {"type": "Rigidbody"},
                              {"type": "ResourceObject", "fields": {"ResourceData": "asset:economy/Money",
                                  "CheckTotalSpawnCount": true, "TotalSpawnedCount": "asset:economy/MoneyOnTheGround",
                                  "PhysicsBodyTime": 0.1, "MoveTime": 0.2}},
                              {"type": "CollectibleResource"}]})"}});
    }
};

TEST_F(CarryingContent, KnowsEveryStackAndCarryingTypeWithItsOperations) {
    // Each row is a type's registered name with the operations content may call on it. A second
    // string in an operation stands for its argument, as with DropBulletStacks and its object. A
    // type with no operations, such as PlayerCollider, has an empty list.
    const testing::TypeOperations concrete = {
        {"DeliveryArea", {}},
        {"BulletDeliveryArea", {}},
        {"GemDeliveryArea", {}},
        {"PlayerStackArea", {}},
        {"CapacityProviderManual", {}},
        {"CapacityProviderUpgradeData", {}},
        {"CapacityProviderMoneyStack", {}},
        {"StackGiver", {{"StartGiving"}, {"StopGiving"}, {"StartProcessing"}}},
        {"BulletStackGiver", {{"StartGiving"}, {"StopGiving"}}},
        {"PlayerBulletStackGiver", {{"StartGiving"}, {"StopGiving"}}},
        {"StackTaker", {{"StartTaking"}, {"StopTaking"}}},
        {"PlayerStackTaker", {{"StartTaking"}, {"StopTaking"}}},
        {"PlayerGemStackTaker", {{"StopTaking"}}},
        {"EndlessPickupArea", {}},
        {"StackAreaInfoText", {{"UpdateText"}}},
        {"DeSpawnStackAfterCollide", {}},
        {"PlayerCollider", {}},
        {"PlayerColliderTrigger", {}},
        {"BasicObstacle", {}},
        {"PlayerMoneyStackToInventory", {{"TransferStacks"}}},
        {"MoneyMaxTextController", {{"UpdateText"}}},
        {"PlayerStackDropper", {{"DropMoneyStacks"}, {"DropBulletStacks", "object"}}},
        {"PlayerAllMoneyCollector",
         {{"CollectMoney"}, {"SaveCurrentDroppedMoneyCount"}, {"ResetSavedCount"}}},
    };
    // Stops the test if the helper fails fatally, since the field checks below dereference what
    // Find returns.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, concrete));
    ASSERT_NO_FATAL_FAILURE(testing::ExpectAbstractComponents(registry, {{"StackArea", {}},
                                                                         {"StackCapacityProvider", {}},
                                                                         {"PickupArea", {}},
                                                                         {"StackToInventoryTransfer", {}},
                                                                         {"ObstacleCore", {}}}));
    // Points and ProcessingDuration belong to base types; looking them up through a derived type
    // shows that inherited fields are registered for it too.
    EXPECT_NE(registry.Find("BulletDeliveryArea")->FindField("Points"), nullptr) << "from its base";
    EXPECT_NE(registry.Find("PlayerGemStackTaker")->FindField("ProcessingDuration"), nullptr)
        << "from its base";
}

TEST_F(CarryingContent, APlayerEmptiesItsMoneyPileIntoTheWalletAtATriggerFromContent) {
    // The player stands at x = -10 while home's box, 2 wide at the origin, spans -1 to 1, so the
    // two are apart at first. When they meet, PlayerColliderTrigger calls TransferStacks on the
    // player by name. The pile has three points to match its capacity of 3, and
    // #pile/CapacityProviderManual picks one component of an object that has several.
    Load(R"([
            {"id": "inventory", "name": "PlayerInventory", "components": [{"type": "PlayerInventory"}],
             "children": [{"id": "wallet", "name": "Money", "components": [
                 {"type": "InventoryElement", "fields": {"Data": "asset:economy/Money"}}]}]},
            {"id": "player", "name": "Player", "position": [-10, 0, 0], "components": [
                {"type": "BoxCollider", "fields": {"IsTrigger": true}},
                {"type": "Rigidbody", "fields": {"IsKinematic": true}},
                {"type": "PlayerCollider"},
                {"type": "PlayerMoneyStackToInventory", "fields": {"StackController": "#pile",
                    "ResourceData": "asset:economy/Money"}},
                {"type": "PlayerStackDropper", "fields": {"MoneyStackArea": "#pile"}}],
             "children": [
                {"id": "pile", "name": "MoneyPile", "position": [0, 1, 0], "components": [
                    {"type": "PlayerStackArea", "fields": {"Points": ["#s0", "#s1", "#s2"],
                        "CapacityProvider": "#pile/CapacityProviderManual"}},
                    {"type": "CapacityProviderManual", "fields": {"Capacity": 3}}],
                 "children": [{"id": "s0", "position": [0, 0, 0]}, {"id": "s1", "position": [0, 0.1, 0]},
                              {"id": "s2", "position": [0, 0.2, 0]}]}]},
            {"id": "pileText", "name": "PileText", "components": [{"type": "RichTextLabel"},
                {"type": "StackAreaInfoText", "fields": {"Area": "#pile", "Format": "[countInStack]/[capacity]"}}]},
            {"id": "home", "name": "Home", "components": [
                {"type": "BoxCollider", "fields": {"IsTrigger": true, "Size": [2, 2, 2]}},
                {"type": "PlayerColliderTrigger", "fields": {"TriggerEvent": [
                    {"target": "#player/PlayerMoneyStackToInventory", "op": "TransferStacks"}]}}]}])");

    GameObject& player = *world.FindObject("Player");
    auto& pile = *world.FindObject("MoneyPile")->GetComponent<PlayerStackArea>();
    for (int i = 0; i < 3; ++i) {
        auto note = world.Pool().Spawn<ResourceObject>(*Asset<ObjectTemplate>("template:items/Banknote"),
                                                       {-10, 0, 2}, Quaternion::Identity());
        note->GetComponent<CollectibleResource>()->Collect();
        // The third note fills the pile: with a capacity of 3 all three must be accepted, or the
        // counts checked below mean nothing.
        ASSERT_TRUE(pile.AddResource(*note));
    }
    // Gives the label time to follow the pile; the format's placeholders become the count and the
    // capacity.
    Frames(2);
    EXPECT_EQ(world.FindObject("PileText")->GetComponent<RichTextLabel>()->Text(), "3/3");

    player.GetTransform().SetPosition({0, 0, 0});
    // One frame has to cover the overlap, the trigger's call, the transfer and the label's update.
    Frames(1);
    EXPECT_EQ(world.FindObject("Money")->GetComponent<InventoryElement>()->CountInInventory(), 15);
    EXPECT_EQ(world.FindObject("PileText")->GetComponent<RichTextLabel>()->Text(), "0/3");
}

}  // namespace
}  // namespace halvorn

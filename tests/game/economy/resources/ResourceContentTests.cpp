/*
 * Checks that the resource types can be built from JSON content and work together once loaded. The
 * fixture registers the game types and loads a small library with the money type, its counters and
 * events, and a banknote template. One test compares the registry with tables of expected types
 * and operations. The other loads a scene, checks that the references in it were resolved, and
 * then spawns notes to see that template values, shared counter and event all reach them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/MagnetToInventory.h"
#include "game/economy/resources/MoneyCollectibleSpawner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

class ResourceContentTest : public testing::ContentSceneTest {
protected:
    // The game types are registered before the library is loaded, because the JSON names its types
    // by their registered strings.
    ResourceContentTest() : ContentSceneTest("scenes/Field.json") {
        RegisterGameTypes(registry);
        world.AddModule<PhysicsWorld>(world);
        // The money type and the banknote template refer to each other: Money names the template
        // as its Object, and the template names Money as its ResourceData. Both directions are
        // checked in the spawning test, so keep the two entries in step. A reference leaves out
        // the folder and the extension: "asset:economy/Money" stands for data/economy/Money.json.
        LoadLibrary({{"data/economy/Money.json", R"({"type": "ResourceSo", "fields": {
                              "SaveKey": "Money", "Name": "Money", "Icon": "icons/money",
                              "Object": "template:items/Banknote", "TextSpriteIndex": 2, "Value": 5}})"},
                     {"data/economy/MoneyOnTheGround.json", R"({"type": "IntRef"})"},
                     {"data/player/IsPlayerAlive.json", R"({"type": "BoolRef", "fields": {"Value": true}})"},
                     {"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                     {"templates/items/Banknote.json", R"({"id": "note", "name": "Banknote", "layer": 14,
                              "components": [
                                {"type": "BoxCollider", "fields": {"Size": [0.5, 0.08, 0.25]}},
                                {"type": "Rigidbody", "fields": {"Mass": 0.1}},
                                {"type": "ResourceObject", "fields": {
                                    "ResourceData": "asset:economy/Money", "CheckTotalSpawnCount": true,
                                    "TotalSpawnedCount": "asset:economy/MoneyOnTheGround", "ThrowForce": 0.4,
                                    "MoveTime": 0.8, "AngularForceMultiplier": 90, "PhysicsBodyTime": 0.3}},
                                {"type": "CollectibleResource", "fields": {"DestroyBehaviorAfterCollect": false}}]})"}});
    }
};

TEST_F(ResourceContentTest, KnowsEveryResourceTypeAndItsOperations) {
    // Each entry pairs a type name with its operations. A second string, such as "int", is the
    // type of the operation's argument, and empty braces mean that no operation is listed.
    const testing::TypeOperations components = {
        {"ResourceObject", {{"Despawn"}, {"PrepareForReuse"}}},
        {"CollectibleResource", {{"Collect"}, {"StopDeSpawnCounter"}, {"MakeCollectibleAgain"}}},
        {"CollectibleResourceSpawner", {{"SpawnResource"}}},
        {"MoneyCollectibleSpawner", {{"SpawnResource"}}},
        {"MagnetToInventory", {}},
        {"PlayerMoneyMagnetToInventory", {}},
        {"MagnetToStackArea", {}},
        {"MoneyMagnetToStackArea", {}},
        {"InventoryElement",
         {{"AddResource", "int"},
          {"RemoveResource", "int"},
          {"SetResource", "int"},
          {"AddResourceForDebug", "int"}}},
        {"InventoryOwner", {}},
        {"PlayerInventory", {}},
        {"InventoryUiElement", {}},
        {"BasicCollectible", {{"OnCollide"}}},
    };
    // A fatal failure inside a helper only returns from that helper, so the wrapper is needed to
    // end the test here as well.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, components));
    ASSERT_NO_FATAL_FAILURE(testing::ExpectAbstractComponents(
        registry, {{"ResourceMagnet", {}}, {"CollectibleCore", {{"OnCollide"}}}}));
    const TypeInfo* resource = registry.Find("ResourceSo");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->Kind(), TypeKind::DataAsset);
}

TEST_F(ResourceContentTest, ABanknoteTemplateAndItsSpawnerComeFromContent) {
    // The magnet stands at x = -8 with a radius of 2.5, and the spawner at x = 3, 11 units away,
    // so the spawned notes lie outside the magnet's reach and the counts below stay undisturbed.
    // References with "#" use an object's id, while Find takes its name: the wallet has the id
    // "wallet" but is found as "Money".
    Load(R"([
      {"id": "inventory", "name": "PlayerInventory", "components": [{"type": "PlayerInventory"}],
       "children": [{"id": "wallet", "name": "Money", "components": [
           {"type": "InventoryElement", "fields": {"Data": "asset:economy/Money"}}]}]},
      {"id": "spawner", "name": "MoneySpawner", "position": [3, 0.5, 0], "components": [
          {"type": "MoneyCollectibleSpawner", "fields": {
              "ResourceToSpawn": "template:items/Banknote", "SpawnCount": 3,
              "OnBossDeathEvent": "asset:events/BossDied", "GetCountFromRemote": true,
              "RemoteKey": "ENEMY_BANKNOTE_DROP_COUNT"}}]},
      {"id": "magnet", "name": "WalletMagnet", "position": [-8, 0, 0], "components": [
          {"type": "MagnetToInventory", "fields": {
              "ResourceData": "asset:economy/Money", "CollectibleResourceLayer": 16384, "Radius": 2.5,
              "PlayerIsAlive": "asset:player/IsPlayerAlive", "CheckValue": true, "CanInteract": false,
              "ControlWithCollider": false, "InventoryElementController": "#wallet/InventoryElement",
              "OnCollectResource": [{"target": "#spawner/MoneyCollectibleSpawner", "op": "SpawnResource"}]}}]}
    ])");
    const auto* type = Asset<ResourceSo>("economy/Money");
    // An assertion, not an expectation, because the pointer is dereferenced right below.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->SaveKey, "Money");
    EXPECT_EQ(type->Icon, "icons/money");
    EXPECT_EQ(type->TextSpriteIndex, 2);
    EXPECT_EQ(type->Value, 5);
    ASSERT_NE(type->Object, nullptr);

    auto* magnet = Find<MagnetToInventory>("WalletMagnet");
    ASSERT_NE(magnet, nullptr);
    // The content holds the mask as the plain number 16384, which is 1 << 14 and so matches layer
    // 14 of the banknote template.
    EXPECT_EQ(magnet->CollectibleResourceLayer, 1u << 14);
    EXPECT_FLOAT_EQ(magnet->Radius, 2.5f);
    EXPECT_FALSE(magnet->CanInteract);
    EXPECT_EQ(magnet->InventoryElementController.Get(), Find<InventoryElement>("Money"));
    // Shows only that the target and operation were bound; the response itself is not called here.
    EXPECT_FALSE(magnet->OnCollectResource.Empty());

    auto* spawner = Find<MoneyCollectibleSpawner>("MoneySpawner");
    ASSERT_NE(spawner, nullptr);
    // The spawner and the money type name the same template path, and both must end up with the
    // same template object.
    EXPECT_EQ(spawner->ResourceToSpawn, type->Object);
    spawner->SpawnResource();

    const auto* lying = Asset<IntRef>("economy/MoneyOnTheGround");
    // Each note adds itself to the shared counter because the template sets CheckTotalSpawnCount,
    // so three notes make 3.
    EXPECT_EQ(lying->Value(), 3);
    const std::vector<ResourceObject*> notes = world.FindObjectsOfType<ResourceObject>();
    ASSERT_EQ(notes.size(), 3u);
    for (const ResourceObject* note : notes) {
        EXPECT_EQ(note->GetGameObject().Name(), "Banknote");
        EXPECT_EQ(note->GetGameObject().Layer(), 14);
        EXPECT_EQ(note->ResourceData, type);
        EXPECT_FLOAT_EQ(note->MoveTime, 0.8f);
        EXPECT_FLOAT_EQ(note->PhysicsBodyTime, 0.3f);
        EXPECT_NE(note->GetComponent<CollectibleResource>(), nullptr);
        EXPECT_NE(note->GetComponent<Rigidbody>(), nullptr);
    }
    // The banknote template names no boss event; only the spawner does. One subscriber for each of
    // the three notes shows that the spawner's event reached them.
    EXPECT_EQ(Asset<GameEvent>("events/BossDied")->OnEventRaised.SubscriberCount(), 3u);
}

}  // namespace
}  // namespace halvorn

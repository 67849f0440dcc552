/*
 * Checks that unlock areas, cooldown stands, trigger areas and the weapon camera can be set up
 * from JSON content. The fixture registers the game types and loads a small asset library; one
 * test then compares the registry with the expected operations, while the other loads a scene,
 * follows the references between its objects and assets, and runs one frame. The library has to be
 * there before the scene, whose fields name its assets. The expected texts come from the library's
 * numbers, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichTextLabel.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/unlock/CooldownObject.h"
#include "game/economy/unlock/CooldownObjectData.h"
#include "game/economy/unlock/GameEventTriggerArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/economy/unlock/WeaponAreaCameraController.h"
#include "game/framework/FloatRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/presentation/ProgressBar.h"
#include "tests/support/ContentSceneTest.h"

namespace halvorn {
namespace {

// Gives each test a fresh world with physics, the registered game types and the same set of
// assets, because gtest builds a new fixture per test.
class UnlockContent : public testing::ContentSceneTest {
protected:
    UnlockContent() : ContentSceneTest("scenes/Base.json") {
        world.AddModule<PhysicsWorld>(world);
        // Registration has to come before the library, as each entry names its type by a string.
        RegisterGameTypes(registry);
        // A path loses data/ and .json to become the asset name, so data/economy/Gem.json is
        // reached as asset:economy/Gem. An entry may refer to a later one: Tent names
        // asset:base/Level, which is listed further down.
        LoadLibrary({{"data/economy/Money.json",
                      R"({"type": "ResourceSo", "fields": {"SaveKey": "Money", "TextSpriteIndex": 0}})"},
                     {"data/economy/Gem.json",
                      R"({"type": "ResourceSo", "fields": {"SaveKey": "Gem", "TextSpriteIndex": 2}})"},
                     {"data/unlock/Tent.json", R"({"type": "UnlockableSo", "fields": {
                      "ResourceType": "asset:economy/Gem", "UnlockCost": 25, "SaveKey": "Tent",
                      "IsDependentOnBaseLevel": true, "RequiredBaseLevel": 3, "BaseLevel": "asset:base/Level"}})"},
                     {"data/cooldown/Drone.json", R"({"type": "CooldownObjectData", "fields": {
                      "Cooldown": 30, "Cost": 40, "EventKey": "drone"}})"},
                     {"data/player/Speed.json", R"({"type": "FloatRef"})"},
                     {"data/player/Body.json", R"({"type": "TransformRef"})"},
                     {"data/base/Level.json", R"({"type": "IntRef", "fields": {"Value": 2}})"},
                     {"data/events/TentUnlocked.json", R"({"type": "GameEvent"})"},
                     {"data/events/Entered.json", R"({"type": "GameEvent"})"},
                     {"data/events/Left.json", R"({"type": "GameEvent"})"}});
    }
};

TEST_F(UnlockContent, KnowsTheUnlockTypesAndTheirOperations) {
    // Operations are the names content may put in the "op" of an event binding; the stand in the
    // scene below binds StartCooldown that way. An empty list is for a type that must be
    // registered but has no operation to look for.
    const testing::TypeOperations components = {
        {"UnlockArea", {{"DeleteSave"}}},
        {"CooldownObject", {{"Use"}, {"StartCooldown"}}},
        {"GameEventTriggerArea", {}},
        {"WeaponAreaCameraController", {}},
    };
    // A fatal failure inside a helper only leaves the helper, so the macro is needed to stop this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectConcreteComponents(registry, components));
    // These two hold shared data and sit on no object, so they are checked by kind and not in the
    // component table.
    EXPECT_EQ(registry.Find("UnlockableSo")->Kind(), TypeKind::DataAsset);
    EXPECT_EQ(registry.Find("CooldownObjectData")->Kind(), TypeKind::DataAsset);
}

TEST_F(UnlockContent, AnUnlockAreaAndItsNeighboursWireUpFromContent) {
    LogCapture log;  // no wallet in this scene: the paid areas say so and carry on
    // The area refers to objects declared after it, such as #tent and its own child #tentCost, and
    // the stand refers to itself, so a reference cannot depend on the order of the objects. #id
    // gives the object and #id/Type the component of that type on it. #tent and #tentBar are
    // inactive, yet references to them must resolve too.
    Load(R"([
        {"id": "tentArea", "name": "TentArea", "components": [
            {"type": "BoxCollider", "fields": {"IsTrigger": true, "Size": [2, 2, 2]}},
            {"type": "UnlockArea", "fields": {
                "PayType": "RewardedOnNoMoney", "GetValueOnRemote": false, "RewardedCount": 2,
                "Data": "asset:unlock/Tent", "RemainingCostText": "#tentCost/RichTextLabel",
                "LockedStateObjects": ["#tentSquare"], "UnlockedStateObjects": ["#tent"],
                "PlayerSpeed": "asset:player/Speed", "CostVisuals": "#tentCost", "ProgressBar": "#tentBar",
                "IsUnlockableForWorker": false, "MoneyResource": "asset:economy/Money",
                "GemResource": "asset:economy/Gem", "UnlockEvent": true,
                "OnUnlockEvent": "asset:events/TentUnlocked", "QuarrowEvent": true,
                "CurrentBaseIndex": "asset:base/Level",
                "OnUnlocked": [{"target": "#tent/GameEventTriggerArea", "op": "SetEnabled", "arg": true}]}}],
         "children": [
            {"id": "tentSquare", "children": [
                {"id": "tentCost", "components": [{"type": "RichTextLabel"}]}]},
            {"id": "tentBar", "active": false, "components": [{"type": "ProgressBar"}]}]},
        {"id": "tent", "name": "Tent", "active": false, "components": [
            {"type": "BoxCollider", "fields": {"IsTrigger": true}},
            {"type": "GameEventTriggerArea", "fields": {
                "EnterEvent": "asset:events/Entered", "ExitEvent": "asset:events/Left"}}]},
        {"id": "drone", "name": "DroneStand", "components": [
            {"type": "BoxCollider", "fields": {"IsTrigger": true}},
            {"type": "CooldownObject", "fields": {
                "PayType": "PayCost", "CooldownObjectData": "asset:cooldown/Drone",
                "OnUse": [{"target": "#drone/CooldownObject", "op": "StartCooldown"}],
                "CostText": "#droneCost/RichTextLabel", "PlayerSpeed": "asset:player/Speed",
                "CostVisuals": "#droneCost", "Collider": "#drone/BoxCollider",
                "ResourceType": "asset:economy/Money", "MoneyResource": "asset:economy/Money",
                "GemResource": "asset:economy/Gem", "QuarrowEvent": false,
                "CurrentBaseIndex": "asset:base/Level"}}],
         "children": [{"id": "droneCost", "components": [{"type": "RichTextLabel"}]}]},
        {"id": "player", "name": "Player"},
        {"id": "camera", "name": "WeaponCamera", "components": [
            {"type": "VirtualCamera"},
            {"type": "WeaponAreaCameraController", "fields": {
                "Camera": "#camera/VirtualCamera", "PlayerRef": "asset:player/Body"}}]}])");

    auto* area = Find<UnlockArea>("TentArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->PayType, UnlockAreaPayType::RewardedOnNoMoney);
    EXPECT_EQ(area->RewardedCount, 2);
    // The field must hold the very asset the library holds; the next checks go through it to the
    // values written in Tent.json.
    EXPECT_EQ(area->Data, Asset<UnlockableSo>("unlock/Tent"));
    EXPECT_EQ(area->Data->UnlockCost, 25);
    EXPECT_EQ(area->Data->RequiredBaseLevel, 3);
    EXPECT_EQ(area->Data->BaseLevel, Asset<IntRef>("base/Level"));
    EXPECT_EQ(area->PlayerSpeed, Asset<FloatRef>("player/Speed"));
    EXPECT_EQ(area->GemResource, Asset<ResourceSo>("economy/Gem"));
    EXPECT_EQ(area->OnUnlockEvent, Asset<GameEvent>("events/TentUnlocked"));
    // The same IntRef is reached here directly and above through Data->BaseLevel, so both routes
    // read one base level.
    EXPECT_EQ(area->CurrentBaseIndex, Asset<IntRef>("base/Level"));
    ASSERT_EQ(area->LockedStateObjects.size(), 1u);
    GameObject* square = area->LockedStateObjects[0].Get();
    ASSERT_NE(square, nullptr);
    // CostVisuals was given as #tentCost and the label as #tentCost/RichTextLabel, so the label's
    // owner has to be that same object.
    EXPECT_EQ(area->CostVisuals.Get(), &area->RemainingCostText->GetGameObject());
    EXPECT_NE(area->ProgressBar.Get(), nullptr);
    EXPECT_EQ(area->OnUnlocked.Size(), 1u);

    auto* stand = Find<CooldownObject>("DroneStand");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->CooldownObjectData, Asset<CooldownObjectData>("cooldown/Drone"));
    EXPECT_EQ(stand->CooldownObjectData->EventKey, "drone");
    EXPECT_EQ(stand->Collider.Get(), Find<BoxCollider>("DroneStand"));
    EXPECT_EQ(stand->OnUse.Size(), 1u);

    // Content only names the TransformRef and nothing in the scene fills it. The player's
    // transform is stored before the frame runs, so that the camera controller has a target by the
    // time LookAt is checked.
    Asset<TransformRef>("player/Body")->SetValue(&world.FindObject("Player")->GetTransform());
    // One frame is enough for both cost texts and the camera target. In the area's text, sprite 2
    // is Gem's TextSpriteIndex, taken through the Tent data, and the 2 that opens the second line
    // matches RewardedCount.
    Frames(1);
    // 25 gems at the initial gem multiplier of 1, and no wallet to pay them from.
    EXPECT_EQ(area->RemainingCostText->Text(),
              "<sprite=2><color=#E74C3C>25</color>\n2<sprite=4><color=#932DFF>免费</color>");
    // The tent has not been unlocked, so the object listed for the locked state stays active.
    EXPECT_TRUE(square->ActiveSelf());
    // Sprite 0 is Money's TextSpriteIndex and 40 is the Cost in Drone.json.
    EXPECT_EQ(stand->CostText->Text(), "<sprite=0>40");
    EXPECT_EQ(Find<VirtualCamera>("WeaponCamera")->LookAt.Get(), world.FindObject("Player"));
}

}  // namespace
}  // namespace halvorn

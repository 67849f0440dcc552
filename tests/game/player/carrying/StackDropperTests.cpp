/*
 * Follows what happens to items when the player's piles are emptied into the world. Bullets jump
 * to a given target and return to the pool there, while notes are thrown up and become collectible
 * after a delay. The fixture puts both piles under one player and gives the dropper their handles
 * before activation. Tests keep leased references from Fill, because the items leave the pile at
 * once and must be followed afterwards. Further tests cover the remembered exit door and a drop
 * point that triggers the bullet drop on contact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AssetDatabase.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/TransformRef.h"
#include "game/player/carrying/DeSpawnStackAfterCollide.h"
#include "game/player/carrying/PlayerStackDropper.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

constexpr Vector3 TARGET{4, 0, 3};

// The player on a floor, with a bullet pile and a money pile on its back and the dropper for both.
class StackDropperTest : public StackScene {
protected:
    GameObject& floor = MakeFloor();
    GameObject& player = Carrier("Player", {0, 0, 0});
    // The two piles are children of the player, so they move with it and their world height
    // includes the local offset set in the constructor.
    PlayerStackArea& bulletPile = AddStack<PlayerStackArea>(Make("BulletPile", player), 5, 5);
    PlayerStackArea& moneyPile = AddStack<PlayerStackArea>(Make("MoneyPile", player), 5, 5);
    PlayerStackDropper& dropper = player.AddComponent<PlayerStackDropper>();
    GameObject& target = Make("BulletBin");

    StackDropperTest() {
        bulletPile.GetTransform().SetLocalPosition({0, 1, -0.5f});
        moneyPile.GetTransform().SetLocalPosition({0, 1, 0.5f});
        dropper.BulletStackArea = bulletPile.Handle<StackArea>();
        dropper.MoneyStackArea = moneyPile.Handle<StackArea>();
        player.SetActive(true);
        target.GetTransform().SetPosition(TARGET);
    }

    GameObject& MakeFloor() {
        GameObject& made = Make("Floor");
        made.GetTransform().SetPosition({0, -0.5f, 0});
        made.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return made;
    }
    // Runs frames until every item is back in the pool (at most `seconds`), keeping where each was last.
    std::vector<Vector3> LastPlaces(const std::vector<Ref<ResourceObject>>& items, float seconds) {
        std::vector<Vector3> last(items.size());
        for (float t = 0; t < seconds && CountReturned(items) < static_cast<int>(items.size()); t += FRAME) {
            for (size_t i = 0; i < items.size(); ++i) {
                if (const ResourceObject* item = items[i].Get()) last[i] = item->GetTransform().Position();
            }
            Frames(1);
        }
        return last;
    }
};

TEST_F(StackDropperTest, DroppingAnEmptyBulletPileDoesNothing) {
    Frames(1);
    // The count is compared before and after, since other tweens may already be running in the
    // world.
    const int tweens = world.Tweens().ActiveCount();
    dropper.DropBulletStacks(&target.GetTransform());
    EXPECT_EQ(world.Tweens().ActiveCount(), tweens);
}

TEST_F(StackDropperTest, BulletsJumpToTheTargetAndVanishThere) {
    std::vector<Ref<ResourceObject>> dropped = Fill(bulletPile, bullet, 3);
    Seconds(0.5f);
    dropper.DropBulletStacks(&target.GetTransform());
    EXPECT_EQ(bulletPile.CountInStack, 0);
    // The bullets are detached during the call itself, so a moving player cannot drag them along.
    for (const auto& item : dropped) EXPECT_EQ(item->GetTransform().Parent(), nullptr);

    std::vector<Vector3> last = LastPlaces(dropped, 1.5f);
    // Checked before the places, because a bullet that never came back would have only an
    // intermediate position recorded.
    EXPECT_EQ(CountReturned(dropped), 3) << "all are back in the pool within lift and jump time";
    for (const Vector3& place : last) EXPECT_LT((place - TARGET).Length(), 0.5f);
}

TEST_F(StackDropperTest, DroppedNotesAreThrownUpAndCanBePickedUpOnlyAfterFourSecondsButNeverExpire) {
    std::vector<Ref<ResourceObject>> dropped = Fill(moneyPile, note, 3);
    Seconds(0.5f);
    // Taken before the drop as the height the notes must exceed five frames later.
    const float pileHeight = moneyPile.GetTransform().Position().y;
    dropper.DropMoneyStacks();
    EXPECT_EQ(moneyPile.CountInStack, 0);
    Frames(5);
    for (const auto& item : dropped) EXPECT_GT(item->GetTransform().Position().y, pileHeight);

    // Five frames plus 3.7 s is still under four seconds, so the notes must not be collectible or
    // counted as lying.
    Seconds(3.7f);
    for (const auto& item : dropped) EXPECT_FALSE(item->GetComponent<CollectibleResource>()->IsCollectible);
    EXPECT_EQ(moneyOnTheGround.Value(), 0);
    // The waits now add up to 4 s plus the five frames, just beyond the delay.
    Seconds(0.3f);
    for (const auto& item : dropped) EXPECT_TRUE(item->GetComponent<CollectibleResource>()->IsCollectible);
    EXPECT_EQ(moneyOnTheGround.Value(), 3);

    // Runs well past the normal despawn time, in coarse steps of 0.25 s to keep the number of
    // frames small.
    Seconds(CollectibleResource::DESPAWN_TIME + 20.0f, 0.25f);
    EXPECT_EQ(CountReturned(dropped), 0) << "a dropped note lies until it is picked up";
    EXPECT_EQ(moneyOnTheGround.Value(), 3);
}

TEST_F(StackDropperTest, RemembersTheLastExitDoorWhileEnabled) {
    GameObject& north = Make("NorthDoor");
    GameObject& south = Make("SouthDoor");
    PlayerStackDropper::Of(world).OnPlayerUsedExitDoor.Invoke(&north.GetTransform());
    EXPECT_EQ(dropper.LastUsedExitDoor(), &north.GetTransform());

    // Disabling stops new doors from being taken in but does not clear the remembered one, so
    // north survives the event for south.
    dropper.SetEnabled(false);
    PlayerStackDropper::Of(world).OnPlayerUsedExitDoor.Invoke(&south.GetTransform());
    EXPECT_EQ(dropper.LastUsedExitDoor(), &north.GetTransform());
    dropper.SetEnabled(true);
    PlayerStackDropper::Of(world).OnPlayerUsedExitDoor.Invoke(&south.GetTransform());
    EXPECT_EQ(dropper.LastUsedExitDoor(), &south.GetTransform());

    // The remembered door is the destroyed one, so the getter must give null, not a stale pointer.
    world.Destroy(south);
    Frames(1);
    EXPECT_EQ(dropper.LastUsedExitDoor(), nullptr);
}

TEST_F(StackDropperTest, TouchingTheBulletDropPointThrowsThePlayersBulletsToItsTarget) {
    player.AddComponent<PlayerCollider>();
    TransformRef& playerRef = *assets.Create<TransformRef>("player/PlayerTransform");
    playerRef.SetValue(&player.GetTransform());
    GameObject& dropPoint = Inactive("BulletDropPoint");
    // The drop point is about 6.4 units from TARGET, so bullets ending within 0.5 of TARGET cannot
    // simply have fallen where the player touched the zone.
    dropPoint.GetTransform().SetPosition({0, 0, 8});
    AddZone(dropPoint);
    auto& despawner = dropPoint.AddComponent<DeSpawnStackAfterCollide>();
    despawner.MoveToTransform = Ref<Transform>(&target.GetTransform(), target.GetHandleId());
    despawner.PlayerTransform = &playerRef;
    // Activated once the target and the player reference are set, so the component starts with
    // both in place.
    dropPoint.SetActive(true);
    std::vector<Ref<ResourceObject>> carried = Fill(bulletPile, bullet, 2);
    Seconds(0.5f);

    WalkTo(player, {0, 0, 8});
    EXPECT_EQ(bulletPile.CountInStack, 0);
    std::vector<Vector3> last = LastPlaces(carried, 1.5f);
    EXPECT_EQ(CountReturned(carried), 2);
    for (const Vector3& place : last) EXPECT_LT((place - TARGET).Length(), 0.5f);
}

}  // namespace
}  // namespace halvorn::testing

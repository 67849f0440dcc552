/*
 * Runs hits through the whole damage path in a small physics world: a ray finds a hittable, its
 * health takes the damage, and its reaction then burns, slides, jumps or spawns poison over the
 * following frames. Build makes the scene and is run again after ResetWorld, so that rows of a
 * table start from the same state. Tests then let simulated time pass and read health changes,
 * positions, flames and kinematic flags. The later tests destroy or disable objects while such
 * timed work is still under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "game/agents/EnemyDamageReaction.h"
#include "game/agents/PlayerDamageReaction.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/game/agents/TestHealth.h"

namespace halvorn {
namespace {

using testing::Near;
using testing::TestHealth;
using Changes = std::vector<int32_t>;

// Used as an index for the wall and as the mask 1u << 8 for the enemy's wall check. The two have
// to agree, or the slide would not see the wall.
constexpr int WALL_LAYER = 8;
const Vector3 ENEMY_AT{1, 0, 0};
const Vector3 PLAYER_AT{-5, 0, 5};

// A floor, a wall whose face is at x = 3, an enemy standing 2 units in front of it and a player off to
// the side, each with its health on the root and its damage reaction on a child.
class DamagePath : public testing::PhysicsTest {
protected:
    ObjectTemplate poisonCloud{"PoisonCloud", [](GameObject&) {}};
    TestHealth* enemy = nullptr;
    EnemyDamageReaction* enemyReaction = nullptr;
    GameObject* flames = nullptr;
    TestHealth* player = nullptr;
    PlayerDamageReaction* playerReaction = nullptr;
    Rigidbody* playerBody = nullptr;
    Rigidbody* hips = nullptr;

    // The constructor builds the scene once, so tests without a table can start at once.
    DamagePath() { Build(); }

    // Replaces every pointer of the fixture. After ResetWorld the old ones refer to objects of the
    // former world, so this has to run before a test touches them.
    void Build() {
        Floor();
        Box("Wall", {3.5f, 1, 0}, {1, 4, 20}).SetLayer(WALL_LAYER);

        GameObject& enemyRoot = Make("Enemy");
        enemyRoot.GetTransform().SetPosition(ENEMY_AT);
        auto& enemyBody = Body(enemyRoot);
        // With rotation frozen the box cannot tip over, which keeps the positions compared by the
        // tests a matter of movement alone.
        enemyBody.SetConstraints(FREEZE_ROTATION);
        AddBox(enemyRoot, {1, 2, 1});
        enemy = &enemyRoot.AddComponent<TestHealth>();
        GameObject& reactionObject = Make("Reaction", enemyRoot);
        flames = &Make("Flames", reactionObject);
        flames->SetActive(false);
        enemyReaction = &reactionObject.AddComponent<EnemyDamageReaction>();
        enemyReaction->Rb = enemyBody.Handle<Rigidbody>();
        enemyReaction->EnemyParent = Ref<Transform>(&enemyRoot.GetTransform(), enemyRoot.GetHandleId());
        enemyReaction->Health = enemy->Handle<HealthBase>();
        enemyReaction->WallControlLayer = 1u << WALL_LAYER;
        // Flames was switched off above, so a test that finds it active knows that the reaction
        // lit it.
        enemyReaction->FireParticles = {flames->Handle()};
        enemy->ReactionController = enemyReaction->Handle<DamageReactionControllerCore>();

        GameObject& playerRoot = Make("Player");
        playerRoot.GetTransform().SetPosition(PLAYER_AT);
        playerBody = &Body(playerRoot);
        playerBody->SetConstraints(FREEZE_ROTATION);
        AddBox(playerRoot, {1, 1, 1});
        player = &playerRoot.AddComponent<TestHealth>();
        GameObject& hipsObject = Make("Hips", playerRoot);
        hips = &Body(hipsObject);
        // The hips are a second body under the player. Without this they would fall on their own,
        // away from the root.
        hips->SetUseGravity(false);
        playerReaction = &Make("Reaction", playerRoot).AddComponent<PlayerDamageReaction>();
        playerReaction->Rb = playerBody->Handle<Rigidbody>();
        playerReaction->Hips = hips->Handle<Rigidbody>();
        playerReaction->PlayerParent = Ref<Transform>(&playerRoot.GetTransform(), playerRoot.GetHandleId());
        playerReaction->PoisonReactionParticle = &poisonCloud;
        player->ReactionController = playerReaction->Handle<DamageReactionControllerCore>();

        // The first frame starts the components, and filling the health is itself reported as a
        // change. Draining both lists afterwards leaves the tests with the changes of their own
        // hits.
        Frames(1);
        enemy->TakeChanges();
        player->TakeChanges();
    }
    static void AddBox(GameObject& object, Vector3 size) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        // For the enemy's size {1, 2, 1} the centre is at y = 1, so the box spans 0 to 2 above the
        // pivot.
        box.SetCenter({0, size.y / 2, 0});  // the pivot stands on the ground
    }

    // A shot as weapons fire them: a ray, then whatever can be hit on the collider it struck.
    void Shoot(Vector3 from, Vector3 toward, DamageType type, float damage = 10.0f) {
        // GiveDamage receives this unit vector, so a shot's distance has no influence on a knock
        // back, whose step is scaled by the direction's length.
        const Vector3 direction = (toward - from).Normalized();
        RaycastHit hit;
        // A failed assertion leaves Shoot but not the calling test, which goes on and fails at its
        // own expectations.
        ASSERT_TRUE(Physics().Raycast(from, direction, hit, 50.0f));
        IHittable* target = hit.Object().GetComponent<IHittable>();
        ASSERT_NE(target, nullptr) << hit.Object().Name();
        target->GiveDamage(damage, hit.Point, direction, 20.0f, type);
    }
    Vector3 EnemyPosition() const { return enemy->GetTransform().Position(); }
    Vector3 PlayerPosition() const { return player->GetTransform().Position(); }
    size_t PoisonClouds() const {
        // Counts direct children of the reaction by name, so a cloud that was spawned elsewhere or
        // moved to another parent would be missed.
        size_t count = 0;
        for (const Transform* child : playerReaction->GetTransform().Children())
            count += child->GetGameObject().Name() == "PoisonCloud" ? 1 : 0;
        return count;
    }
};

TEST_F(DamagePath, EveryDamageTypeDamagesAndReachesItsReaction) {
    struct Case {
        DamageType Type;
        float EnemyHealth;  // after 1.2 s
        bool EnemySlid;
        bool EnemyBurning;
        bool PlayerJumped;
        size_t PoisonClouds;
    } cases[] = {
        {DamageType::None, 90, false, false, false, 0},
        {DamageType::JumpWorldBack, 90, false, false, true, 0},
        {DamageType::Poison, 90, false, false, false, 1},
        {DamageType::Fire, 70, false, true, false, 0},  // two burns of the hit's 10 so far
        {DamageType::KnockBack, 90, true, false, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Type));
        ResetWorld();
        Build();
        // The two lanes keep the shots apart: this one runs along z = 0 into the enemy, the next
        // along z = 5 into the player.
        Shoot({-3, 1, 0}, {1, 1, 0}, row.Type);
        Shoot({-10, 0.5f, 5}, {-5, 0.5f, 5}, row.Type);
        Seconds(1.2f);
        EXPECT_FLOAT_EQ(enemy->CurrentHealth(), row.EnemyHealth);
        // The player stays at 90 in the fire row as well: its reaction adds no burns to the hit's
        // 10, unlike the enemy's, which is down to 70.
        EXPECT_FLOAT_EQ(player->CurrentHealth(), 90.0f);
        EXPECT_EQ(!Near(EnemyPosition(), ENEMY_AT, 0.1f), row.EnemySlid);
        EXPECT_EQ(enemyReaction->IsFiring(), row.EnemyBurning);
        EXPECT_EQ(flames->ActiveSelf(), row.EnemyBurning);
        // A jump ends 10 units back, at z = -5. The limit is 5 - 9 = -4, which leaves one unit of
        // slack and still cannot be met by a player who stayed put.
        EXPECT_EQ(PlayerPosition().z < PLAYER_AT.z - 9.0f, row.PlayerJumped);
        EXPECT_EQ(PoisonClouds(), row.PoisonClouds);
    }
}

TEST_F(DamagePath, AKnockBackSlidesThreeFlatStepsOrStopsHalfAStepShortOfTheWall) {
    struct Case {
        const char* Name;
        Vector3 Direction;
        bool CanKnockBack;
        Vector3 End;
    } cases[] = {
        // The wall's face is struck 2 units away; its pivot, at (3.5, 1, 0), plays no part.
        {"into the wall", {1, 0, 0}, true, {2.5f, 0, 0}},
        {"wall out of reach", {0.4f, 0, 0}, true, {2.2f, 0, 0}},
        {"rising hit, no wall", {-0.8f, 0.6f, 0}, true, {-1.4f, 0, 0}},
        {"cannot be knocked back", {1, 0, 0}, false, ENEMY_AT},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        ResetWorld();
        Build();
        enemyReaction->CanKnockBack = row.CanKnockBack;
        enemy->GiveDamage(1.0f, EnemyPosition(), row.Direction, 20.0f, DamageType::KnockBack);
        Seconds(0.5f);
        // Half a second in, the slide still holds the body kinematic. At 1.1 s it has to have
        // handed the body back to physics, or the enemy would stay immovable.
        EXPECT_EQ(enemyReaction->Rb->IsKinematic(), row.CanKnockBack) << "held by the slide";
        Seconds(0.6f);
        EXPECT_TRUE(Near(EnemyPosition(), row.End, 0.05f));
        EXPECT_FALSE(enemyReaction->Rb->IsKinematic());
    }
}

TEST_F(DamagePath, AHitOnADeadEnemyStillLightsItsFireButNeitherBurnsNorSlidesIt) {
    // Damage is called directly to kill without a reaction, so the flames seen later come from the
    // fire shot that follows.
    enemy->Damage(100.0f, 0.0f, Vector3::Forward(), Vector3::Zero());
    enemy->TakeChanges();
    Shoot({-3, 1, 0}, {1, 1, 0}, DamageType::Fire);
    Shoot({-3, 1, 0}, {1, 1, 0}, DamageType::KnockBack);
    Seconds(2.0f);
    EXPECT_TRUE(flames->ActiveSelf());
    EXPECT_TRUE(enemyReaction->IsFiring());
    // IsFiring is true for two seconds, yet no burn is recorded, because damage to a dead target
    // changes no health.
    EXPECT_EQ(enemy->TakeChanges(), Changes{});
    EXPECT_TRUE(Near(EnemyPosition(), ENEMY_AT, 0.05f));
    EXPECT_EQ(enemy->Deaths, 1);
}

TEST_F(DamagePath, ASecondFireHitKeepsTheEnemyBurningFiveSecondsLongerAtItsDamage) {
    // With 1000 health the burns of both fires cannot kill the enemy and cut the list of changes
    // short. Raising the maximum is reported as a change too, hence the drain below.
    enemy->SetMaxToHealth(1000);
    enemy->TakeChanges();
    Shoot({-3, 1, 0}, {1, 1, 0}, DamageType::Fire, 4.0f);
    Seconds(3.0f);
    Changes first = enemy->TakeChanges();
    // Three seconds hold the hit and about six burns. Asking for six entries in total lets the
    // last burn fall just outside the window.
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(Changes(first.begin() + 1, first.end()), Changes(first.size() - 1, -4))
        << "burns after the hit";

    // This hit comes 3 s into the first fire. The five seconds count from here: still burning
    // after 4.9 s, out after 5.2 s. Its damage also replaces the old one, so the burns go from 4
    // to 6 and do not add up to 10.
    Shoot({-3, 1, 0}, {1, 1, 0}, DamageType::Fire, 6.0f);
    Seconds(4.9f);
    EXPECT_TRUE(enemyReaction->IsFiring());
    Seconds(0.3f);
    EXPECT_FALSE(enemyReaction->IsFiring());
    EXPECT_FALSE(flames->ActiveSelf());
    Changes second = enemy->TakeChanges();
    // In 5.2 s the hit is followed by nine or ten burns, so ten or eleven entries. Two burn timers
    // running side by side would give about twice as many.
    ASSERT_GE(second.size(), 10u);
    EXPECT_EQ(second.front(), -6) << "the hit itself";
    EXPECT_EQ(Changes(second.begin() + 1, second.end()), Changes(second.size() - 1, -6));
    EXPECT_LE(second.size(), 11u) << "a burn every half second";

    Seconds(2.0f);
    // Quiet after the flames are out: the first fire has left no timer behind.
    EXPECT_EQ(enemy->TakeChanges(), Changes{});
}

TEST_F(DamagePath, StandingInPoisonHurtsOnlyThePlayer) {
    // The flag is set directly, as no pool is present. The enemy gets it too, to show that its
    // reaction draws no damage from it.
    playerReaction->IsInPoison = true;
    enemyReaction->IsInPoison = true;
    Seconds(1.0f);
    EXPECT_EQ(player->TakeChanges(), (Changes{-5, -5, -5}));
    EXPECT_EQ(enemy->TakeChanges(), Changes{});
    EXPECT_EQ(PoisonClouds(), 1u);

    // Leaving the pool ends the ticks; the reaction's disable clears the flag too.
    playerReaction->SetEnabled(false);
    // Enabling again must not resume the ticks, so the flag has to be gone by now and not merely
    // ignored while disabled.
    playerReaction->SetEnabled(true);
    EXPECT_FALSE(playerReaction->IsInPoison);
    Seconds(1.0f);
    EXPECT_EQ(player->TakeChanges(), Changes{});
}

TEST_F(DamagePath, APoisonCloudComesAtMostEveryTwoSeconds) {
    playerReaction->IsInPoison = true;
    Seconds(4.0f);
    // The first cloud comes at the start and the second about two seconds later; a third would be
    // due only after this window. The template adds nothing to its objects, so both are still
    // there to count.
    EXPECT_EQ(PoisonClouds(), 2u);
    for (const Transform* cloud : playerReaction->GetTransform().Children())
        EXPECT_TRUE(Near(cloud->LocalPosition(), Vector3::Zero(), 1e-5f));
}

TEST_F(DamagePath, AJumpBackThrowsThePlayerTenUnitsTowardTheWorldsBackWhateverTheHitsDirection) {
    Shoot({-10, 0.5f, 5}, {-5, 0.5f, 5}, DamageType::JumpWorldBack);  // a hit along +x
    Seconds(0.5f);
    EXPECT_TRUE(playerBody->IsKinematic());
    EXPECT_TRUE(hips->IsKinematic());
    EXPECT_GT(PlayerPosition().y, 1.0f);
    Seconds(0.6f);
    // From (-5, 0, 5) the landing point is (-5, 0, -5): x is unchanged although the shot travelled
    // along +x.
    EXPECT_TRUE(Near(PlayerPosition(), PLAYER_AT + Vector3{0, 0, -10}, 0.05f));
    EXPECT_FALSE(playerBody->IsKinematic());
    EXPECT_FALSE(hips->IsKinematic());
}

TEST_F(DamagePath, DeferredWorkSkipsWhatIsGoneAndEndsWithWhatIsDisabled) {
    // The jump lands the body it still has.
    Shoot({-10, 0.5f, 5}, {-5, 0.5f, 5}, DamageType::JumpWorldBack);
    Seconds(0.5f);
    // Destroyed at mid-jump, while the landing still has to release both bodies. A missing one
    // must not keep the other from being released.
    world.Destroy(hips->GetGameObject());
    Seconds(0.6f);
    EXPECT_FALSE(playerBody->IsKinematic());

    // The cloud's timer outlives the reaction that started it.
    Shoot({-10, 0.5f, -5}, {-5, 0.5f, -5}, DamageType::Poison);
    world.Destroy(playerReaction->GetGameObject());
    // Longer than the two seconds between clouds, so the pending timer comes due after its
    // reaction is gone. Getting through this wait is the check.
    Seconds(2.5f);

    // An enemy put away mid-slide comes back where it was, free to move.
    enemy->GiveDamage(1.0f, EnemyPosition(), Vector3::Left(), 20.0f, DamageType::KnockBack);
    Seconds(0.5f);
    const Vector3 stopped = EnemyPosition();
    enemy->GetGameObject().SetActive(false);
    Seconds(1.0f);
    enemy->GetGameObject().SetActive(true);
    // Compared before another frame runs. Being put away has to end the slide and release the
    // body, since no later step will do it.
    EXPECT_TRUE(Near(EnemyPosition(), stopped, 1e-4f));
    EXPECT_FALSE(enemyReaction->Rb->IsKinematic());

    // A slide dies with the enemy.
    enemy->GiveDamage(1.0f, EnemyPosition(), Vector3::Left(), 20.0f, DamageType::KnockBack);
    world.Destroy(enemy->GetGameObject());
    // Outlasts a full slide, so a step that still ran would reach for the destroyed body.
    Seconds(1.2f);
}

}  // namespace
}  // namespace halvorn

/*
 * Checks the enemy animators that drive the parameters of an Animator, and the blob animator,
 * which moves the scale of its object instead. Each test gives commands, lets simulated time pass,
 * then reads parameters, scale or the attack events. The clip tests must call Build first, since
 * it loads the content and sets the Animator pointer they read. The blob fixture links its
 * components in its constructor.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/animators/BlobEnemyAnimator.h"
#include "game/agents/enemies/animators/BlobScaleController.h"
#include "game/agents/enemies/animators/ShieldEnemyAnimator.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/game/agents/TestHealth.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

// The humanoid and shield animators over the enemy animation set of the game's content.
class ClipEnemyAnimators : public WorldTest {
protected:
    TypeRegistry registry;
    EnemyData& data = *world.Assets().Create<EnemyData>("enemies/Data");
    GameObject& enemy = Make("Enemy");
    Animator* clips = nullptr;

    ClipEnemyAnimators() { RegisterGameTypes(registry); }

    template <class A>
    A& Build() {
        // The file is read from the source tree by its full path but handed to the loader under
        // its content path. If it cannot be opened, the text is simply empty and no exception is
        // thrown, so trouble has to show in the report or in the controller lookup.
        std::ifstream file(std::string(HALVORN_SOURCE_DIR) + "/assets/data/enemies/anim/HumanoidEnemy.json");
        std::stringstream text;
        text << file.rdbuf();
        ContentReport report;
        ContentLoader(world, registry)
            .LoadLibrary({{"data/enemies/anim/HumanoidEnemy.json", text.str()}}, report);
        EXPECT_TRUE(report.Empty());
        clips = &enemy.AddComponent<Animator>();
        clips->SetController(world.Assets().Find<AnimatorController>("enemies/anim/HumanoidEnemy"));
        auto& animator = enemy.AddComponent<A>();
        // Data is set only after the component has been added, so nothing that runs during
        // AddComponent can read it.
        animator.Data = &data;
        return animator;
    }
};

TEST_F(ClipEnemyAnimators, EachCommandSetsItsParametersWithClipIndicesFromTheCounts) {
    auto& animator = Build<HumanoidEnemyAnimator>();
    // The animator refers to this same data object, so counts changed after Build still reach the
    // commands below.
    data.WalkAnimationCount = 2;
    data.HitAnimationCount = 0;
    data.DeathAnimationCount = 3;
    animator.SetWalk(true);
    EXPECT_TRUE(clips->GetBool("Walk"));
    // With two walk clips the index may be 0 or 1. The test checks the range because it does not
    // fix which one is chosen.
    EXPECT_GE(clips->GetInteger("WalkIndex"), 0);
    EXPECT_LT(clips->GetInteger("WalkIndex"), 2);
    animator.SetRun(true);
    EXPECT_TRUE(clips->GetBool("Run"));
    animator.ActiveIdle();
    EXPECT_FALSE(clips->GetBool("Walk"));
    EXPECT_FALSE(clips->GetBool("Run"));
    animator.TriggerAttack();
    EXPECT_TRUE(clips->GetBool("Hit"));
    EXPECT_EQ(clips->GetInteger("HitIndex"), 0);  // no alternatives: always the first
    animator.TriggerDeath();
    EXPECT_TRUE(clips->GetBool("Death"));
    EXPECT_LT(clips->GetInteger("DeathIndex"), 3);
    animator.Freeze(true);
    EXPECT_EQ(clips->Speed, 0.0f);
    animator.Freeze(false);
    EXPECT_EQ(clips->Speed, 1.0f);
}

TEST_F(ClipEnemyAnimators, TheAttackClipReportsTheStrikeAndItsEnd) {
    auto& animator = Build<HumanoidEnemyAnimator>();
    std::vector<std::string> heard;
    animator.AttackBegan.Subscribe([&heard] { heard.push_back("begin"); });
    animator.AttackEnded.Subscribe([&heard] { heard.push_back("end"); });
    Frames(2);
    animator.TriggerAttack();
    Seconds(0.5f);
    // The strike must come within 0.5 s and the end by 1.1 s in all. Comparing the whole list also
    // catches an end that comes early or a strike reported twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin"}));
    Seconds(0.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(ClipEnemyAnimators, TheRaisedShieldIgnoresEverythingButDeathAndFreezing) {
    auto& animator = Build<ShieldEnemyAnimator>();
    animator.SetWalk(true);
    animator.SetShieldCover(true);
    // Raising the cover also clears the walk that was already set, not just later commands.
    EXPECT_FALSE(clips->GetBool("Walk"));
    animator.TriggerAttack();
    animator.TriggerTakeHit();
    animator.SetRun(true);
    EXPECT_FALSE(clips->GetBool("Hit"));
    EXPECT_FALSE(clips->GetBool("TakeHit"));
    EXPECT_FALSE(clips->GetBool("Run"));
    animator.TriggerDeath();
    EXPECT_TRUE(clips->GetBool("Death"));
    animator.SetShieldCover(false);
    // The same command that was dropped under cover gets through once the shield is down, even
    // though death was triggered in between.
    animator.TriggerAttack();
    EXPECT_TRUE(clips->GetBool("Hit"));
}

// Members are built in the order they are declared, so the object must stay above its components.
// The constructor body links the components once they all exist.
class BlobAnimation : public WorldTest {
protected:
    GameObject& blob = Make("Blob");
    TestHealth& health = blob.AddComponent<TestHealth>();
    BlobScaleController& scale = blob.AddComponent<BlobScaleController>();
    BlobEnemyAnimator& animator = blob.AddComponent<BlobEnemyAnimator>();
    std::vector<std::string> heard;

    BlobAnimation() {
        scale.BlobHealth = health.Handle<HealthBase>();
        animator.ScaleController = scale.Handle<BlobScaleController>();
        // Subscriptions are made on enable: switch off and on again with the references set.
        blob.SetActive(false);
        blob.SetActive(true);
        animator.AttackBegan.Subscribe([this] { heard.push_back("begin"); });
        animator.AttackEnded.Subscribe([this] { heard.push_back("end"); });
    }
    Vector3 Scale() const { return blob.GetTransform().LocalScale(); }
};

TEST_F(BlobAnimation, HalfHealthShrinksToThreeQuartersAndAWalkSettlesThereFirst) {
    health.Damage(50.0f, 0.0f, Vector3::Up(), Vector3::Zero());
    // Losing half the health costs a quarter of the scale: 50 of 100 left gives 0.75. CurrentScale
    // shows this at once, while the transform is read only after the walk has had 0.1 s to bring
    // it there.
    EXPECT_FLOAT_EQ(scale.CurrentScale().x, 0.75f);
    animator.SetWalk(true);
    Seconds(0.1f);
    EXPECT_NEAR(Scale().x, 0.75f, 0.02f);
    Seconds(0.25f);
    // After 0.35 s in all, y has left 0.75 and must lie between 0.8 and 1.0, short of its goal of
    // 1.05.
    EXPECT_NEAR(Scale().y, 0.9f, 0.1f);  // on the way to (0.8, 1.05, 0.8)
    EXPECT_EQ(animator.CurrentAnimationType(), BlobAnimationType::Walk);
}

TEST_F(BlobAnimation, AnAttackReportsItsStrikeAndEndThenIdlesAndIgnoresWalking) {
    animator.TriggerAttack();
    Seconds(0.15f);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin"}));
    // The walk is asked for between the strike and the end of the attack. It must be refused now
    // and not be remembered either, which the Idle at the end shows.
    animator.SetWalk(true);
    EXPECT_EQ(animator.CurrentAnimationType(), BlobAnimationType::Attack);
    Seconds(0.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(animator.CurrentAnimationType(), BlobAnimationType::Idle);
}

TEST_F(BlobAnimation, AHitInTheMiddleOfAnAttackStillEndsTheAttackOnce) {
    animator.TriggerAttack();
    Seconds(0.2f);
    // The hit lands after the strike was reported but takes over the animation before the attack
    // has run out. Listeners must still hear the end, and hear it once.
    animator.TriggerTakeHit();
    Seconds(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(animator.CurrentAnimationType(), BlobAnimationType::TakeHit);
    animator.TriggerTakeHit();  // the kind sticks: a second hit plays nothing new
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BlobAnimation, FreezingHoldsEveryTween) {
    animator.ActiveIdle();
    Seconds(0.3f);
    // The idle has run for 0.3 s, so a tween is under way when it is held. The last check shows
    // that it moves on after release; without it, an idle that never moved at all would pass too.
    const Vector3 held = Scale();
    animator.Freeze(true);
    Seconds(0.5f);
    EXPECT_TRUE(Near(Scale(), held, 1e-5f));
    animator.Freeze(false);
    Seconds(0.3f);
    EXPECT_FALSE(Near(Scale(), held, 1e-3f));
}

}  // namespace
}  // namespace halvorn::testing

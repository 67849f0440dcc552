/*
 * Checks the arithmetic and the order of events in the health base: how a write is clamped and
 * reported, what death raises, and which reaction a hit type asks for. The test health records its
 * callbacks in one list and its rounded changes in another, while a stub reaction records the
 * requests it gets. Reading a list with Take or TakeChanges empties it, so a test sees what
 * happened since its last read. Reset relies on this to give a case a known health with empty
 * lists.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/agents/TestHealth.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::TestHealth;
using Notes = std::vector<std::string>;
using Changes = std::vector<int32_t>;

// Notes which reaction the hit type asked for.
class TestReaction : public DamageReactionControllerCore {
public:
    Notes Noted;

protected:
    void JumpBack() override { Noted.push_back("jump back"); }
    void KnockBack(Vector3 hitDirection, bool isAlive) override {
        // Casting to int cuts off the fraction, so the notes are exact for the unit directions and
        // whole damages used here: Left gives x=-1, Right gives x=1.
        Noted.push_back("knock back x=" + std::to_string(static_cast<int>(hitDirection.x)) +
                        (isAlive ? " alive" : " dead"));
    }
    void Poison() override { Noted.push_back("poison"); }
    void Fire(float damage) override { Noted.push_back("fire " + std::to_string(static_cast<int>(damage))); }
};

class AgentHealth : public testing::WorldTest {
protected:
    GameObject& agent = Make("Agent");
    TestHealth& health = agent.AddComponent<TestHealth>();
    // Members are initialised in the order of their declaration, and Reaction() uses both agent
    // and health, so this one has to stay below them.
    TestReaction& reaction = Reaction();

    TestReaction& Reaction() {
        auto& made = Make("Reaction", agent).AddComponent<TestReaction>();
        health.ReactionController = made.Handle<DamageReactionControllerCore>();
        return made;
    }
    // Goes through GiveDamage, which damages and then calls the reaction. Tests that call Damage
    // directly get the damage without the reaction.
    void Hit(float damage, DamageType type = DamageType::None, Vector3 direction = Vector3::Right()) {
        health.GiveDamage(damage, Vector3::Zero(), direction, 20.0f, type);
    }
    void Reset(float current) {
        // Setting the health is itself a recorded write, so the lists are drained after it and not
        // before.
        health.SetHealth(current);
        health.Take();
        health.TakeChanges();
    }
};

// Rounding touches the reported change and not the health: a damage of 0.5 reports 0 yet leaves
// 0.5 of 1. Halves go to the even neighbour, so 2.5 reports 2 and 3.5 reports 4. The change is
// measured after clamping: 50 damage on 20 health reports -20.
TEST_F(AgentHealth, EveryWriteReportsTheChangeRoundedHalfToEven) {
    struct Case {
        float Start;
        float Damage;
        int32_t Change;
        float After;
    } cases[] = {
        {100.0f, 30.4f, -30, 69.6f}, {1.0f, 0.5f, 0, 0.5f},
        {10.0f, 2.5f, -2, 7.5f},     {10.0f, 3.5f, -4, 6.5f},
        {50.0f, -2.5f, 2, 52.5f},    {99.0f, -5.0f, 1, 100.0f},  // heals up to the maximum
        {20.0f, 50.0f, -20, 0.0f},                               // clamps at 0
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.Start) + " - " + std::to_string(row.Damage));
        Reset(row.Start);
        Hit(row.Damage);
        EXPECT_EQ(health.TakeChanges(), Changes{row.Change});
        EXPECT_FLOAT_EQ(health.CurrentHealth(), row.After);
    }
}

// The limit is inclusive: 30 damage on 30 health leaves 0, which is dead. The force of 7 given to
// Damage arrives in the last note.
TEST_F(AgentHealth, ExactlyTheRemainingHealthKillsOnceWithTheCallbackBetweenOnDeathAndOnDied) {
    Reset(30.0f);
    health.Damage(30.0f, 7.0f, Vector3::Forward(), Vector3::Zero(),
                  [this] { health.Noted.push_back("callback"); });
    EXPECT_EQ(health.Take(), (Notes{"took damage", "OnDeath", "callback", "died with force 7"}));
    EXPECT_EQ(health.TakeChanges(), Changes{-30});
    EXPECT_FALSE(health.IsAlive());

    // Dead: further damage changes nothing and raises nothing, but the reaction still hears of it.
    Hit(10.0f, DamageType::Fire);
    Hit(10.0f, DamageType::KnockBack);
    // Adds no note to the reaction, as Damage does not involve it. The two notes below belong to
    // the two hits above.
    health.Damage(10.0f, 1.0f, Vector3::Forward(), Vector3::Zero());
    EXPECT_EQ(health.Take(), Notes{});
    EXPECT_EQ(health.TakeChanges(), Changes{});
    EXPECT_EQ(health.Deaths, 1);
    EXPECT_EQ(reaction.Noted, (Notes{"fire 10", "knock back x=1 dead"}));
}

TEST_F(AgentHealth, TheHitTypeChoosesTheReactionAfterTheDamage) {
    struct Case {
        DamageType Type;
        Notes Expected;
    } cases[] = {
        {DamageType::None, {}},
        {DamageType::JumpWorldBack, {"jump back"}},
        {DamageType::Poison, {"poison"}},
        {DamageType::Fire, {"fire 12"}},
        {DamageType::KnockBack, {"knock back x=-1 alive"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Type));
        Reset(100.0f);
        reaction.Noted.clear();
        Hit(12.0f, row.Type, Vector3::Left());
        EXPECT_FLOAT_EQ(health.CurrentHealth(), 88.0f);
        EXPECT_EQ(reaction.Noted, row.Expected);
    }
    // The reaction hears whether the hit killed.
    Reset(5.0f);
    reaction.Noted.clear();
    Hit(12.0f, DamageType::KnockBack);
    EXPECT_EQ(reaction.Noted, (Notes{"knock back x=1 dead"}));
}

// Differs from a dead target, whose reaction still hears of hits: here neither the health nor the
// reaction is reached.
TEST_F(AgentHealth, AnImmortalTargetIgnoresEveryHitAndCountsAsAlive) {
    health.Immortal = true;
    Reset(0.0f);
    EXPECT_TRUE(health.IsAlive());
    Hit(50.0f, DamageType::Fire);
    health.Damage(50.0f, 1.0f, Vector3::Forward(), Vector3::Zero());
    EXPECT_EQ(health.Take(), Notes{});
    EXPECT_EQ(health.TakeChanges(), Changes{});
    EXPECT_EQ(reaction.Noted, Notes{});
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.0f);
}

TEST_F(AgentHealth, HealthIsFullWhenCreatedAndAgainOnEveryEnableBeforeOnRebirth) {
    GameObject& pooled = Make("Pooled");
    // Inactive while it is set up, so that the maximum of 40 is in place before activation fills
    // the health from it.
    pooled.SetActive(false);
    auto& fresh = pooled.AddComponent<TestHealth>();
    fresh.MaxHealth = 40.0f;
    pooled.SetActive(true);
    EXPECT_FLOAT_EQ(fresh.CurrentHealth(), 40.0f);
    // The first activation fills the health twice, on creation and on enabling. The first write
    // goes from 0 to 40, and the second finds it full and reports 0.
    EXPECT_EQ(fresh.TakeChanges(), (Changes{40, 0}));
    EXPECT_EQ(fresh.Take(), Notes{"OnRebirth"});

    fresh.Damage(25.0f, 0.0f, Vector3::Forward(), Vector3::Zero());
    fresh.Take();
    fresh.TakeChanges();
    pooled.SetActive(false);
    pooled.SetActive(true);
    EXPECT_FLOAT_EQ(fresh.CurrentHealth(), 40.0f);
    // Enabling again writes once: 40 - 25 left 15, so the refill reports 25.
    EXPECT_EQ(fresh.TakeChanges(), Changes{25});
    EXPECT_EQ(fresh.Take(), Notes{"OnRebirth"});
}

TEST_F(AgentHealth, MaximumAndRestoringWrites) {
    health.SetMaxToHealth(250);
    EXPECT_FLOAT_EQ(health.GetMaxHealth(), 250.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 250.0f);
    Reset(10.0f);
    health.IncreaseCurrentHealth(300.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 250.0f);
    // A negative increase works as a decrease and stops at 0, here from 250 - 400.
    health.IncreaseCurrentHealth(-400.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.0f);
    health.SetHealth(300.0f);  // not clamped
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 300.0f);
    // Without an argument the maximum stays at 250 and the current health is set to it, which also
    // brings an excess of 300 back down.
    health.SetMaxToHealth();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 250.0f);
}

// A maximum of 0 would otherwise divide 0 by 0, and -5 would give a negative fraction for a bar to
// draw.
TEST_F(AgentHealth, TheBarFractionIsZeroWithoutAPositiveMaximum) {
    struct Case {
        float Max;
        float Current;
        float Expected;
    } cases[] = {{100.0f, 25.0f, 0.25f}, {0.0f, 0.0f, 0.0f}, {-5.0f, 3.0f, 0.0f}};
    for (const Case& row : cases) {
        health.MaxHealth = row.Max;
        health.SetHealth(row.Current);
        EXPECT_FLOAT_EQ(health.NormalizedHealth(), row.Expected) << row.Max;
    }
}

TEST_F(AgentHealth, AHitWithoutANumberIsRefused) {
    Reset(60.0f);
    LogCapture log;
    // NaN spreads through arithmetic and compares false with every number, so once stored it would
    // make the health useless. The hit is dropped before any write, with one error line.
    Hit(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 60.0f);
    EXPECT_EQ(health.TakeChanges(), Changes{});
    EXPECT_TRUE(health.IsAlive());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace halvorn

/*
 * Pins down the agents' state machine: the order in which actions start, tick and end, above all
 * when a transition is requested in the middle of a tick. A holder registers states made of
 * recording actions, which write to a call list in the agent's brain, and tests compare that list
 * frame by frame. An agent builds its brain, registers its states and enters Idle in Init, which
 * runs in its first frame, so the holder has to be set before that. Other tests cover keys of
 * different enums, logging, thrown errors, allocations and the inspector's buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devui/OperationCaller.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/agents/AIBrain.h"
#include "game/agents/StateHolderCore.h"
#include "game/agents/StateManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Both enums have an Idle with the value 0, so a key that compared the number alone would mix them
// up.
enum class TestStates { Idle, Chase, Attack };
enum class OtherStates { Idle };

}  // namespace

// Stands between two unnamed namespaces because an explicit specialisation must be placed in a
// namespace that encloses its template. The names are listed in the order of the enum's values:
// Chase is 1 and finds MEMBERS[1].
template <>
struct StateNames<TestStates> {
    static constexpr std::string_view MEMBERS[] = {"Idle", "Chase", "Attack"};
};
template <>
struct StateNames<OtherStates> {
    static constexpr std::string_view MEMBERS[] = {"Idle"};
};

namespace {

using Calls = std::vector<std::string>;

// The brain's cache is the order in which the agent's actions were called.
struct TestBrain : AIBrain {
    explicit TestBrain(StateManager& ai) : Refs(ai, ai.GetTransform(), nullptr) {}
    AIReferenceData Refs;
    Calls Called;
};

// Writes "name.hook" to the brain's shared list, so calls of several actions end up in one
// sequence.
class Recorder : public StateAction {
public:
    Recorder(std::shared_ptr<TestBrain> brain, std::string name)
        : _brain(std::move(brain)), _name(std::move(name)) {}

    // Lets a test act from inside a tick. The callback runs after the note, so what it sets off is
    // listed behind the hook that caused it.
    std::function<void()> DuringUpdate;
    std::function<void()> DuringFixedUpdate;
    int Starts = 0;

    void OnStart() override {
        ++Starts;
        Note("start");
    }
    void OnFixedUpdate() override {
        Note("fixed");
        if (DuringFixedUpdate) DuringFixedUpdate();
    }
    void OnUpdate() override {
        Note("update");
        if (DuringUpdate) DuringUpdate();
    }
    void OnEnd() override { Note("end"); }

private:
    void Note(const char* hook) { _brain->Called.push_back(_name + "." + hook); }

    // Shared ownership keeps the call list alive for as long as an action can still write to it.
    std::shared_ptr<TestBrain> _brain;
    std::string _name;
};

// Builds the states of the test kind, as an enemy variant's holder does.
class TestHolder : public StateHolderCore {
public:
    std::function<void(StateManager&, const std::shared_ptr<TestBrain>&)> Build;

    void SetStates(StateManager& stateManager, const std::shared_ptr<AIBrain>& brain) const override {
        // With no Build set, the agent has no states. The cast gives Build a null brain if the
        // brain is of another kind than TestBrain.
        if (Build) Build(stateManager, std::dynamic_pointer_cast<TestBrain>(brain));
    }
};

class TestAgent : public StateManager {
public:
    const StateHolderCore* StateHolder = nullptr;
    std::shared_ptr<TestBrain> Brain;

    using StateManager::UnRegisterState;

    // Hands the list over and leaves an empty one, so the next call returns what was recorded in
    // between.
    Calls Take() { return std::exchange(Brain->Called, {}); }

protected:
    void Init() override {
        // The order matters: actions need the brain when they are built, and Idle has to be
        // registered before the change to it, or the agent would begin without a state.
        Brain = std::make_shared<TestBrain>(*this);
        if (StateHolder != nullptr) StateHolder->SetStates(*this, Brain);
        ChangeState(TestStates::Idle);
    }
};

class AgentStateMachines : public testing::WorldTest {
protected:
    TestHolder holder;

    // Started (its first frame has run), and active when asked.
    TestAgent& Agent(bool active = true) {
        auto& agent = Make("Agent").AddComponent<TestAgent>();
        // Set after AddComponent but before the first frame, in which Init reads it.
        agent.StateHolder = &holder;
        Frames(1);
        // Activation comes after the first frame, so the list then holds the first state's start
        // and no ticks.
        agent.SetActive(active);
        return agent;
    }
    static std::shared_ptr<Recorder> Action(const std::shared_ptr<TestBrain>& brain, std::string name) {
        return std::make_shared<Recorder>(brain, std::move(name));
    }
};

TEST_F(AgentStateMachines, ANeverActivatedManagerHasStartedItsFirstStateButTicksNothing) {
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A")}));
        manager.RegisterState(TestStates::Chase, State({Action(brain, "B")}));
    };
    TestAgent& agent = Agent(false);
    Frames(3);
    // Starting a state is part of Init and does not wait for activation; ticking does.
    EXPECT_EQ(agent.Take(), (Calls{"A.start"}));

    agent.SetActive(true);
    Frames(1);
    EXPECT_EQ(agent.Take(), (Calls{"A.fixed", "A.update"}));

    // Frozen: no ticks, but a transition still ends and starts at once.
    agent.SetActive(false);
    // Being inactive stops the ticks alone. ChangeState works within the call, so the notes are
    // there before another frame runs.
    agent.ChangeState(TestStates::Chase);
    EXPECT_EQ(agent.Take(), (Calls{"A.end", "B.start"}));
    Frames(2);
    EXPECT_EQ(agent.Take(), Calls{});
    EXPECT_TRUE(agent.CurrentStateIs(TestStates::Chase));
}

TEST_F(AgentStateMachines, ChangingToTheCurrentKeyEndsAndStartsEveryActionAgain) {
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A"), Action(brain, "B")}));
    };
    TestAgent& agent = Agent();
    agent.Take();
    // The change to Idle in Init is the first one counted.
    EXPECT_EQ(agent.StateChangeCount(), 1);

    agent.ChangeState(TestStates::Idle);
    // No shortcut for the same key. Both actions end before the first one starts, so the phases do
    // not alternate from action to action.
    EXPECT_EQ(agent.Take(), (Calls{"A.end", "B.end", "A.start", "B.start"}));
    EXPECT_EQ(agent.StateChangeCount(), 2);
}

TEST_F(AgentStateMachines, AnUnregisteredKeyLeavesNoStateWhileItIsReportedCurrent) {
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A")}));
    };
    TestAgent& agent = Agent();
    agent.Take();

    LogCapture log;
    agent.ChangeState(TestStates::Attack);
    // The old state is ended before the missing one is noticed, and the change is counted all the
    // same.
    EXPECT_EQ(agent.Take(), (Calls{"A.end"}));
    EXPECT_TRUE(agent.CurrentStateIs(TestStates::Attack));
    EXPECT_EQ(agent.StateChangeCount(), 2);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Entries()[0].Message, "Attack was not found");
    EXPECT_EQ(log.Entries()[0].Context, "Agent");

    // With no current state the ticks find nothing to do, and raise no error either.
    Frames(2);
    EXPECT_EQ(agent.Take(), Calls{});
}

// Names the hook in which action B asks for the transition, and the calls expected in that frame.
struct MidTickCase {
    const char* Hook;
    Calls Expected;  // one frame: its physics step, then its update
};

// The tick goes on through the list it began with. When B asks during update, A, B and C end and D
// starts at once, and then C still gets its update after its end. When B asks during the physics
// step, C still gets its fixed call, and the same frame's update already belongs to D.
TEST_F(AgentStateMachines, TheActionsBehindTheRequesterStillGetThisTickAfterTheirEnd) {
    const std::vector<MidTickCase> cases = {
        {"update",
         {"A.fixed", "B.fixed", "C.fixed", "A.update", "B.update", "A.end", "B.end", "C.end", "D.start",
          "C.update"}},
        {"fixed", {"A.fixed", "B.fixed", "A.end", "B.end", "C.end", "D.start", "C.fixed", "D.update"}},
    };
    for (const MidTickCase& row : cases) {
        SCOPED_TRACE(row.Hook);
        // A fresh world for this row, so the agent of the row before no longer ticks. It has to
        // come before Agent(), which creates its objects in it.
        _world.emplace();
        holder.Build = [&row](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
            auto requester = Action(brain, "B");
            // Holds the manager by reference; the manager owns the state that holds this action,
            // so it is there whenever the callback runs.
            auto request = [&manager] { manager.ChangeState(TestStates::Chase); };
            (std::string(row.Hook) == "update" ? requester->DuringUpdate : requester->DuringFixedUpdate) =
                request;
            manager.RegisterState(TestStates::Idle,
                                  State({Action(brain, "A"), requester, Action(brain, "C")}));
            manager.RegisterState(TestStates::Chase, State({Action(brain, "D")}));
        };
        TestAgent& agent = Agent();
        agent.Take();
        Frames(1);
        EXPECT_EQ(agent.Take(), row.Expected);
        Frames(1);
        // The overlap lasts one tick: from the next frame on D alone is called.
        EXPECT_EQ(agent.Take(), (Calls{"D.fixed", "D.update"}));
    }
}

// One action object sits in both states. The transition treats it like the others and ends and
// starts it, but it is not made anew, so its counter goes on from 1 to 2.
TEST_F(AgentStateMachines, AnActionSharedByTwoStatesEndsAndStartsAgainAndKeepsItsFields) {
    std::shared_ptr<Recorder> sensor;
    holder.Build = [&sensor](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        sensor = Action(brain, "Sensor");
        manager.RegisterState(TestStates::Idle, State({sensor, Action(brain, "A")}));
        manager.RegisterState(TestStates::Chase, State({sensor, Action(brain, "B")}));
    };
    TestAgent& agent = Agent();
    agent.Take();

    agent.ChangeState(TestStates::Chase);
    EXPECT_EQ(agent.Take(), (Calls{"Sensor.end", "A.end", "Sensor.start", "B.start"}));
    EXPECT_EQ(sensor->Starts, 2);
}

TEST_F(AgentStateMachines, AStateUnregisteredWhileCurrentRunsUntilTheNextTransition) {
    std::shared_ptr<Recorder> requester;
    holder.Build = [&requester](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        requester = Action(brain, "B");
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A"), requester, Action(brain, "C")}));
        manager.RegisterState(TestStates::Chase, State({Action(brain, "D")}));
    };
    TestAgent& agent = Agent();
    // Removes the key from the table and not the running state, which the agent still holds as its
    // current one.
    agent.UnRegisterState(TestStates::Idle);
    agent.UnRegisterState(TestStates::Attack);  // absent: ignored
    agent.Take();
    Frames(1);
    EXPECT_EQ(agent.Take(), (Calls{"A.fixed", "B.fixed", "C.fixed", "A.update", "B.update", "C.update"}));

    // Nothing but the running tick holds the old state now, and its list is walked to the end.
    requester->DuringUpdate = [&agent] { agent.ChangeState(TestStates::Chase); };
    Frames(1);
    EXPECT_EQ(agent.Take(), (Calls{"A.fixed", "B.fixed", "C.fixed", "A.update", "B.update", "A.end", "B.end",
                                   "C.end", "D.start", "C.update"}));

    LogCapture log;
    agent.ChangeState(TestStates::Idle);
    // The key went with the unregistration, so the agent cannot return to Idle even though it came
    // from there.
    EXPECT_TRUE(log.Contains("Idle was not found"));
}

// A key carries its enum's kind beside the value, and both have to match.
TEST_F(AgentStateMachines, KeysOfDifferentKindsNeverMatchAndPrintTheirMemberNames) {
    const StateKey enemyIdle = TestStates::Idle;
    EXPECT_EQ(enemyIdle, StateKey(TestStates::Idle));
    EXPECT_NE(enemyIdle, StateKey(OtherStates::Idle));
    EXPECT_NE(enemyIdle, StateKey(TestStates::Chase));
    EXPECT_NE(enemyIdle, StateKey());
    EXPECT_EQ(StateKey(TestStates::Chase).MemberName(), "Chase");
    EXPECT_EQ(StateKey(OtherStates::Idle).MemberName(), "Idle");
    // 7 has no entry among the three names, so the number is printed in place of one. A key
    // without a value prints "none".
    EXPECT_EQ(StateKey(static_cast<TestStates>(7)).MemberName(), "7");
    EXPECT_EQ(StateKey().MemberName(), "none");

    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A")}));
    };
    TestAgent& agent = Agent();
    EXPECT_TRUE(agent.CurrentStateIs(TestStates::Idle));
    EXPECT_FALSE(agent.CurrentStateIs(OtherStates::Idle));
    LogCapture log;
    // Ends the real Idle as well, since a key that is not found still replaces the current state.
    // The frame below therefore records nothing.
    agent.ChangeState(OtherStates::Idle);  // same value, other kind: not this agent's Idle
    EXPECT_TRUE(log.Contains("Idle was not found"));
    agent.Take();
    Frames(1);
    EXPECT_EQ(agent.Take(), Calls{});
}

TEST_F(AgentStateMachines, DebugStateLogsEveryTransitionWithTheCount) {
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A")}));
        manager.RegisterState(TestStates::Chase, State({Action(brain, "B")}));
    };
    TestAgent& agent = Agent();
    agent.DebugState = true;
    LogCapture log;
    agent.ChangeState(TestStates::Chase);
    agent.ChangeState(TestStates::Attack);
    // The count starts at 1 from Init, where the flag was not yet set, so Chase logs 2. Attack has
    // no state here but still logs 3, with its warning on a separate level.
    ASSERT_EQ(log.Count(LogLevel::Info), 2);
    EXPECT_TRUE(log.Contains("AI____Chase____count: 2"));
    EXPECT_TRUE(log.Contains("AI____Attack____count: 3"));
}

TEST_F(AgentStateMachines, ASecondRegistrationOfAKeyKeepsTheFirstUntilTheKeyIsRemoved) {
    LogCapture log;
    // Keeps the brain that Init made, so that an action built later writes to the same list.
    std::shared_ptr<TestBrain> built;
    holder.Build = [&built](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        built = brain;
        manager.RegisterState(TestStates::Idle, State({Action(brain, "First")}));
        manager.RegisterState(TestStates::Idle, State({Action(brain, "Second")}));
    };
    TestAgent& agent = Agent();
    // The second registration is dropped with an error line and does not overwrite, so First is
    // the one that starts.
    EXPECT_EQ(agent.Take(), (Calls{"First.start"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Idle is registered already"));

    // A kind that builds again removes its keys first.
    agent.UnRegisterState(TestStates::Idle);
    agent.RegisterState(TestStates::Idle, State({Action(built, "Again")}));
    // Swapping the registration does not touch the running state: First is still current and gets
    // its end before Again starts.
    agent.ChangeState(TestStates::Idle);
    EXPECT_EQ(agent.Take(), (Calls{"First.end", "Again.start"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Placed between two recording actions, to show whether an error stops those behind it.
class Thrower : public StateAction {
public:
    void OnUpdate() override { throw std::runtime_error("no path to the target"); }
};

class BrokenAgent : public StateManager {
protected:
    void Init() override { throw std::runtime_error("no holder"); }
};

// An error is caught around the single hook, so C still gets its update right after the throw, and
// the thrower is called again in the next frame.
TEST_F(AgentStateMachines, AnErrorInAnAgentIsReportedAndTheRestOfTheFrameCarriesOn) {
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle,
                              State({Action(brain, "A"), std::make_shared<Thrower>(), Action(brain, "C")}));
    };
    LogCapture log;
    // Created first, so its Init fails in the same frame in which the working agent has to start.
    Make("Broken").AddComponent<BrokenAgent>();
    TestAgent& agent = Agent();
    agent.Take();
    Frames(2);
    EXPECT_EQ(agent.Take(), (Calls{"A.fixed", "C.fixed", "A.update", "C.update", "A.fixed", "C.fixed",
                                   "A.update", "C.update"}));
    // One line for the failed Init and one for each of the two frames in which the thrower was
    // updated.
    ASSERT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Init) failed: no holder"));
    EXPECT_TRUE(log.Contains("OnUpdate failed: no path to the target"));
    EXPECT_EQ(log.Entries().back().Context, "Agent");
}

class Counter : public StateAction {
public:
    int Ticks = 0;
    void OnFixedUpdate() override { ++Ticks; }
    void OnUpdate() override { ++Ticks; }
};

// Activates itself in Init, so its ticks begin in the very first frame.
class CountingAgent : public StateManager {
public:
    std::shared_ptr<Counter> Count = std::make_shared<Counter>();

protected:
    void Init() override {
        RegisterState(TestStates::Idle, State({Count, std::make_shared<Counter>()}));
        ChangeState(TestStates::Idle);
        SetActive(true);
    }
};

// With fifty agents even one small allocation per tick would show up clearly in the count.
TEST_F(AgentStateMachines, TickingAgentsAllocatesNothing) {
    std::vector<CountingAgent*> agents;
    for (int i = 0; i < 50; ++i) agents.push_back(&Make("Agent").AddComponent<CountingAgent>());
    // Init, the registrations and the first growth of containers do allocate. These frames get
    // them done before the counting begins.
    Frames(2);
    {
        testing::ScopedAllocationCount allocations;
        Frames(3);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    // Five frames with a physics step and an update make 10. This proves that the measured frames
    // did tick and were not free of allocations for want of work.
    EXPECT_EQ(agents.back()->Count->Ticks, 10);
}

#if HALVORN_DEV_FEATURES

// A kind with its own typed DebugChangeState, as each agent kind offers it.
class InspectedAgent : public TestAgent {
public:
    // Unlike ChangeState, this refuses a key without a state and stays where it is, so a button
    // cannot leave the agent with no state.
    void DebugChangeState(TestStates state) { ChangeToRegisteredState(state); }

    // Without this the registry knows nothing of the button. Base adds the operations inherited
    // from StateManager, which are listed before the agent's own.
    static void Reflect(TypeBuilder<InspectedAgent>& builder) {
        builder.Base<StateManager>().Operation("DebugChangeState", &InspectedAgent::DebugChangeState);
    }
};

TEST_F(AgentStateMachines, TheInspectorShowsAndChangesAnAgentsStateByItsButtons) {
    TypeRegistry registry;
    // The enum has to be registered for the caller to turn the text of an argument into a member,
    // by its name or by its number.
    registry.RegisterEnum<TestStates>(
        "TestStates",
        {{"Idle", TestStates::Idle}, {"Chase", TestStates::Chase}, {"Attack", TestStates::Attack}});
    registry.Register<InspectedAgent>("InspectedAgent");
    OperationCaller caller(registry, world.Assets());
    holder.Build = [](StateManager& manager, const std::shared_ptr<TestBrain>& brain) {
        manager.RegisterState(TestStates::Idle, State({Action(brain, "A")}));
        manager.RegisterState(TestStates::Chase, State({Action(brain, "B")}));
    };
    auto& agent = Make("Agent").AddComponent<InspectedAgent>();
    agent.StateHolder = &holder;
    Frames(1);
    agent.Take();

    std::vector<std::string> listed;
    for (const OperationView& operation : caller.Operations(agent))
        listed.push_back(operation.Name + ":" + operation.ParameterType);
    EXPECT_EQ(listed, (std::vector<std::string>{"SetEnabled:bool", "SetActive:bool",
                                                "DebugCurrentState:", "DebugChangeState:enum"}));

    // Called says whether the argument could be read and the operation ran, and not whether the
    // state changed: Attack runs and is refused by the agent, while Flee and 7 name no member and
    // do not get that far.
    struct Case {
        const char* Argument;
        bool Called;
        Calls Expected;
        const char* Logged;  // empty for no line
    };
    // The rows build on one another, as the same agent is used throughout: Chase leaves Idle, and
    // "0" then brings it back to Idle, which is why the Attack line says it stays there.
    const Case cases[] = {
        {"Chase", true, {"A.end", "B.start"}, ""},
        {"0", true, {"B.end", "A.start"}, ""},
        // A member with no state on this agent would leave it without one: refused, with a line.
        {"Attack", true, {}, "State Attack is not registered on this agent; it stays in Idle"},
        {"Flee", false, {}, ""},
        {"7", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Argument);
        LogCapture log;
        const Status pressed = caller.Call(agent.Handle(), "DebugChangeState", c.Argument);
        EXPECT_EQ(pressed.ok(), c.Called) << (pressed.ok() ? "" : pressed.error());
        // Compared for refused rows too, where an empty list shows that no action was ended.
        EXPECT_EQ(agent.Take(), c.Expected);
        EXPECT_EQ(log.Entries().empty() ? "" : log.Entries()[0].Message, std::string(c.Logged));
    }
    EXPECT_TRUE(agent.CurrentStateIs(TestStates::Idle));

    LogCapture log;
    ASSERT_TRUE(caller.Call(agent.Handle(), "DebugCurrentState", "").ok());
    ASSERT_EQ(log.Entries().size(), 1u);
    // Init, Chase and Idle make 3. The refused Attack is not counted, unlike an unknown key given
    // to ChangeState.
    EXPECT_EQ(log.Entries()[0].Message, "AI____Idle____count: 3");
}

#endif

}  // namespace
}  // namespace halvorn

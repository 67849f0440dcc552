/*
 * Tests calling a component's reflected operations by name with an argument given as text. The
 * fixture puts a Switchboard on an object and points it at a list of strings; each operation
 * appends a line there, so the list shows what ran and with which value. A table pairs each
 * operation with a text that must be accepted and, where there is one, a text that must be
 * refused. Refusals are checked from both sides: the error says why, and the list stays empty.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/devui/OperationCaller.h"
#include "tests/engine/devui/Lamp.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using testing::Lamp;
using testing::LampMode;

// The fixture does not register this record separately, so being the parameter of Wire has to be
// enough. Its defaults show through when the text leaves out a field.
struct Wiring {
    int32_t Count = 0;
    std::string Label;

    static void Reflect(TypeBuilder<Wiring>& type) {
        type.Field("Count", &Wiring::Count).Field("Label", &Wiring::Label);
    }
};

// One operation for each kind of parameter the inspector offers a box for, each noting what it got in a
// list that outlives it.
class Switchboard : public Component {
public:
    // Null until the fixture sets it, and the operations use it unchecked, so it must be set
    // before the first call.
    std::vector<std::string>* Calls = nullptr;

    void Reset() { Calls->push_back("Reset"); }
    void SetLit(bool lit) { Calls->push_back(lit ? "SetLit true" : "SetLit false"); }
    // std::to_string writes a float with six decimals, so 0.25 is noted as "Dim 0.250000".
    void Dim(float level) { Calls->push_back("Dim " + std::to_string(level)); }
    void SwitchTo(LampMode mode) { Calls->push_back("SwitchTo " + std::to_string(static_cast<int>(mode))); }
    void Wire(Wiring wiring) {
        Calls->push_back("Wire " + std::to_string(wiring.Count) + " " + wiring.Label);
    }

    static void Reflect(TypeBuilder<Switchboard>& type) {
        type.Operation("Reset", &Switchboard::Reset)
            .Operation("SetLit", &Switchboard::SetLit)
            .Operation("Dim", &Switchboard::Dim)
            .Operation("SwitchTo", &Switchboard::SwitchTo)
            .Operation("Wire", &Switchboard::Wire);
    }
};

class InspectorOperations : public testing::WorldTest {
protected:
    TypeRegistry registry;
    OperationCaller caller{registry, world.Assets()};
    std::vector<std::string> calls;
    Switchboard* board = nullptr;

    InspectorOperations() {
        // Needed for LampMode, which SwitchTo takes; no lamp is created in these tests.
        Lamp::RegisterIn(registry);
        registry.Register<Switchboard>("Switchboard");
        board = &Make("Hall").AddComponent<Switchboard>();
        board->Calls = &calls;
    }
};

// Good must produce exactly the one entry in Called. Refused must fail with an error that contains
// Why.
struct OperationCase {
    std::string Name;
    std::string ParameterType;
    std::string Good;
    std::string Called;
    std::string Refused;  // empty where nothing can be refused
    std::string Why;
};

// SwitchTo takes a member's name or its number: Blink is noted as 2, and 9 is refused because no
// member has it. A record may leave fields out, so {"Label": "attic"} gives Count 0, but a field
// that Wiring lacks is an error and is not skipped.
const std::vector<OperationCase> OPERATIONS = {
    {"Reset", "", "", "Reset", "", ""},
    {"SetLit", "bool", "true", "SetLit true", "7", "true or false"},
    {"Dim", "float", "0.25", "Dim 0.250000", "bright", "number"},
    {"SwitchTo", "enum", "Blink", "SwitchTo 2", "Strobe", "Strobe"},
    {"SwitchTo", "enum", "0", "SwitchTo 0", "9", "9"},
    {"Wire", "record", R"({"Count": 3, "Label": "porch"})", "Wire 3 porch", R"({"Count": "three"})",
     "whole number"},
    {"Wire", "record", R"({"Label": "attic"})", "Wire 0 attic", R"({"Colour": 1})", "unknown field"},
};

// SetEnabled is not in Switchboard::Reflect; it comes from the base and is listed ahead of the
// type's own operations. An operation without a parameter has an empty type, hence "Reset:".
TEST_F(InspectorOperations, ListsEveryOperationWithItsParameterType) {
    std::vector<std::string> listed;
    for (const OperationView& operation : caller.Operations(*board))
        listed.push_back(operation.Name + ":" + operation.ParameterType);
    // Every component can be switched on and off, as response lists do.
    EXPECT_EQ(listed, (std::vector<std::string>{"SetEnabled:bool", "Reset:", "SetLit:bool", "Dim:float",
                                                "SwitchTo:enum", "Wire:record"}));

    struct Unregistered : Component {};
    EXPECT_TRUE(caller.Operations(Make("Other").AddComponent<Unregistered>()).empty());
}

TEST_F(InspectorOperations, AGoodArgumentCallsOnceAndARefusedOneCallsNothingAndSaysWhy) {
    for (const OperationCase& operation : OPERATIONS) {
        SCOPED_TRACE(operation.Name + " " + operation.Good);
        // Emptied before each call, so comparing with a list of one entry also proves that the
        // operation ran once.
        calls.clear();
        const Status called = caller.Call(board->Handle(), operation.Name, operation.Good);
        ASSERT_TRUE(called.ok()) << called.error();
        EXPECT_EQ(calls, std::vector<std::string>{operation.Called});

        if (operation.Refused.empty()) continue;
        calls.clear();
        const Status refused = caller.Call(board->Handle(), operation.Name, operation.Refused);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().find(operation.Why), std::string::npos) << refused.error();
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(InspectorOperations, RefusesWhatNamesNoOperationOrNoLiveComponent) {
    // Taken while the component lives and used again after its death. Call has to find out from
    // the handle that the target is gone before it touches it.
    const Ref<Component> listed = board->Handle();
    const Status unknown = caller.Call(listed, "Explode", "");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(), "Switchboard has no operation 'Explode'");

    EXPECT_TRUE(calls.empty());

    world.Destroy(*board);
    // Lets the world run on after Destroy, so that the handle is tried against a component that
    // has really gone.
    Frames();
    const Status gone = caller.Call(listed, "Reset", "");
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error(), "the component is gone");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace halvorn

#endif

/*
 * Fixed-size arrays as component fields are read from JSON, written back and checked for length
 * and element type. A small component with three such arrays is registered, loaded through a
 * scene, and inspected either directly or through its field descriptions. Failures must name the
 * field, and the index where one element is to blame.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

class Tripod : public Component {
public:
    // The non-zero defaults differ from the values that the tests load, so a read that did nothing
    // would be noticed.
    std::array<float, 3> Legs{1.0f, 2.0f, 3.0f};
    std::array<bool, 2> Locks{};
    std::array<Ref<Transform>, 2> Ends;

    // The names given here are the keys in the content and the names in the problem reports.
    static void Reflect(TypeBuilder<Tripod>& builder) {
        builder.Field("Legs", &Tripod::Legs).Field("Locks", &Tripod::Locks).Field("Ends", &Tripod::Ends);
    }
};

class ArrayCodec : public testing::ContentTest {
protected:
    // The type must be known before a scene that mentions it is loaded.
    ArrayCodec() { registry.Register<Tripod>("Tripod"); }

    // Loads an object T whose tripod has the given fields, next to the bare objects A and B as
    // targets for "#a" and "#b". The result is empty if the scene was refused.
    std::vector<GameObject*> LoadTripod(const std::string& fields) {
        return Scene(R"([{"id": "t", "name": "T", "components": [{"type": "Tripod", "fields": )" + fields +
                     R"(}]}, {"id": "a", "name": "A"}, {"id": "b", "name": "B"}])");
    }
};

TEST_F(ArrayCodec, ReadsEveryElementInPlace) {
    LoadTripod(R"({"Legs": [0.5, -1, 4], "Locks": [true, false], "Ends": ["#b", "#a"]})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Tripod* tripod = Get<Tripod>("T");
    ASSERT_NE(tripod, nullptr);
    EXPECT_EQ(tripod->Legs, (std::array<float, 3>{0.5f, -1.0f, 4.0f}));
    EXPECT_EQ(tripod->Locks, (std::array<bool, 2>{true, false}));
    // References resolve after the read, so they must land in the field's own elements.
    EXPECT_EQ(tripod->Ends[0].Get(), &At("B")->GetTransform());
    EXPECT_EQ(tripod->Ends[1].Get(), &At("A")->GetTransform());
}

TEST_F(ArrayCodec, WritesBackWhatItReadsAndKeepsItsElementsWhenOneIsBad) {
    LoadTripod(R"({"Legs": [0.5, -1, 4], "Locks": [true, false]})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Tripod* tripod = Get<Tripod>("T");
    ASSERT_NE(tripod, nullptr);
    const TypeInfo& type = *registry.Find("Tripod");
    const WriteContext writer(registry, &settings);
    EXPECT_EQ(type.FindField("Legs")->Write(static_cast<const Component*>(tripod), writer), "[0.5, -1, 4]");
    EXPECT_EQ(type.FindField("Locks")->Write(static_cast<const Component*>(tripod), writer), "[true, false]");

    // A second read straight into the live component, without the scene loader, which would refuse
    // the whole scene and leave nothing to compare.
    ContentContext context(registry, world.Assets(), &settings, report);
    auto document = JsonDocument::Parse(R"([9, "two", 9])").value();
    type.FindField("Legs")->Read(static_cast<Component*>(tripod), document->Root(), context);
    // Work put off during the read is run as well, so that the check below covers everything a
    // read may do to the field.
    context.RunDeferred();
    EXPECT_TRUE(report.Contains("[1]: expected a number")) << report.ToString();
    // The first 9 is a good number, yet it must not appear: either all elements are taken over or
    // none.
    EXPECT_EQ(tripod->Legs, (std::array<float, 3>{0.5f, -1.0f, 4.0f}));
}

TEST_F(ArrayCodec, NamesItsElementTypeAndLength) {
    const FieldInfo* legs = registry.Find("Tripod")->FindField("Legs");
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->TypeName, "list of 3 float");
}

// Name becomes part of the test's name and so must be made of letters and digits. Expected is
// searched for as a part of the report.
struct BadArray {
    const char* Name;
    const char* Fields;
    const char* Expected;
};

// Found by GoogleTest through the namespace of BadArray; without it a failing case would be
// printed as raw bytes.
void PrintTo(const BadArray& c, std::ostream* out) {
    *out << c.Name;
}

class BadArrayContent : public ArrayCodec, public ::testing::WithParamInterface<BadArray> {};

TEST_P(BadArrayContent, IsReportedAtTheField) {
    const BadArray& c = GetParam();
    EXPECT_TRUE(LoadTripod(c.Fields).empty()) << "a scene with a problem must not load";
    EXPECT_NE(report.ToString().find(c.Expected), std::string::npos) << report.ToString();
}

// A wrong length or a value that is no list is reported at the field, a bad element at its index.
// "#c" is an id that the scene doesn't declare, so the fault lies with element 1 while "#a" before
// it is fine.
INSTANTIATE_TEST_SUITE_P(
    EachKind, BadArrayContent,
    ::testing::Values(
        BadArray{"TooShort", R"({"Legs": [1, 2]})",
                 "T: Tripod.Legs: expected a list of 3 float, got 2 elements"},
        BadArray{"TooLong", R"({"Legs": [1, 2, 3, 4]})",
                 "Tripod.Legs: expected a list of 3 float, got 4 elements"},
        BadArray{"Empty", R"({"Locks": []})", "Tripod.Locks: expected a list of 2 bool, got 0 elements"},
        BadArray{"NotAList", R"({"Legs": 3})", "Tripod.Legs: expected a list, got 3"},
        BadArray{"BadElement", R"({"Legs": [1, "two", 3]})", "Tripod.Legs[1]: expected a number"},
        BadArray{"UnknownObject", R"({"Ends": ["#a", "#c"]})", "Tripod.Ends[1]:"}),
    [](const ::testing::TestParamInfo<BadArray>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace halvorn

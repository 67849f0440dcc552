/*
 * Writes sampler fields as JSON text and reads that text back, checking the exact spelling, the
 * value that returns and the refusal of bad input. The fixture loads a scene with a filled sampler
 * "S", an empty one named "Copy" and two objects to refer to. Write goes through a context that
 * can turn objects into content ids, and Read parses text, registers the same ids and then
 * resolves deferred references. Two tables drive most of the checks, one of values that survive
 * the trip and one of values that must leave the field untouched. All of it runs under a global
 * locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/BoolRef.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

using testing::Sampler;
using testing::Tuning;

// Numbers must not follow the machine's locale: this one writes "0,5".
struct CommaDecimals : std::numpunct<char> {
    // Streams created while this facet is in the global locale take their decimal mark from here.
    // Number text made that way would hold "0,5", which JSON does not accept as one number.
    char do_decimal_point() const override { return ','; }
};

// A scene with a sampler whose field is read from content, the objects it may refer to, and an empty
// sampler to read the written text into.
class ValueText : public testing::ContentTest {
protected:
    // Setting the global locale returns the one it replaces, so this initializer both installs the
    // comma and remembers what to restore. It runs before the constructor body, so the library is
    // already read under the new locale. The locale object owns the facet and deletes it.
    std::locale _previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Load fills this once the scene exists. The two samplers are not in it, so neither of them
    // has an id to be written by.
    std::map<const GameObject*, std::string> ids;

    ValueText() {
        Library({{"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                 {"data/events/Opened.json", R"({"type": "GameEvent"})"},
                 {"data/player/IsAlive.json", R"({"type": "BoolRef"})"},
                 {"templates/props/Crate.json", R"({"id": "crate", "name": "Crate"})"}});
    }
    // The global locale belongs to the whole process, so without this the comma would leak into
    // tests that run later.
    ~ValueText() override { std::locale::global(_previous); }

    // Loads the sampler "S" with `fields`, next to "Door" (a gate), "Lift" and an empty sampler "Copy".
    void Load(const std::string& fields) {
        // The text in fields must be a complete JSON object. Copy has no fields at all and so
        // starts from the defaults, which lets a test see exactly what a later read changed.
        Scene(R"([{"id": "s", "name": "S", "components": [{"type": "Sampler", "fields": )" + fields + R"(}]},
                  {"id": "door", "name": "Door", "components": [{"type": "Gate"}]},
                  {"id": "lift", "name": "Lift", "components": [{"type": "Lift"}]},
                  {"id": "copy", "name": "Copy", "components": [{"type": "Sampler"}]}])");
        // A failed assertion returns from Load only, not from the calling test, and leaves ids as
        // it was.
        ASSERT_TRUE(report.Empty()) << report.ToString();
        ids = {{At("Door"), "door"}, {At("Lift"), "lift"}};
    }

    // Neither lookup is checked, so the name must be a registered field of Sampler.
    const FieldInfo& Field(std::string_view name) const { return *registry.Find("Sampler")->FindField(name); }

    // Without ids the context gets no lookup at all, which is how references come to be written as
    // placeholders. With them, the lookup captures this fixture, so the context must not outlive
    // it.
    WriteContext Writer(bool knowsIds = true) const {
        if (!knowsIds) return WriteContext(registry, &settings);
        return WriteContext(registry, &settings, [this](const GameObject& object) {
            auto found = ids.find(&object);
            // An empty string tells the writer that the object has no known id.
            return found == ids.end() ? std::string() : found->second;
        });
    }

    std::string Write(const Sampler& sampler, std::string_view field, bool knowsIds = true) const {
        return Field(field).Write(static_cast<const Component*>(&sampler), Writer(knowsIds));
    }

    // Reads `text` into the field as an edit would, in a load that knows the scene's objects by id.
    ContentReport Read(Sampler& sampler, std::string_view field, std::string_view text) {
        // A separate report keeps expected failures out of the fixture's own, which must stay
        // empty for Load to succeed.
        ContentReport problems;
        // Text that does not parse becomes an entry in the report, so a caller that expects
        // success fails with the reason and the field is never touched.
        auto document = JsonDocument::Parse(text);
        if (!document) {
            problems.Add({}, "not JSON: " + document.error());
            return problems;
        }
        ContentContext context(registry, world.Assets(), &settings, problems);
        // The map's keys are const because the writer hands out const objects. The objects came
        // from the scene as mutable ones, so casting the const away is allowed.
        for (const auto& [object, id] : ids) context.RegisterObject(id, const_cast<GameObject&>(*object));
        // These two names begin the location in messages, as in "Sampler.Table[1]: expected a
        // number".
        context.Where().Component = "Sampler";
        context.Where().Field = field;
        Field(field).Read(static_cast<Component*>(&sampler), document.value()->Root(), context);
        // References are resolved here rather than in the field's Read. Without this call they
        // would not be set, and an unknown id would go unreported.
        context.RunDeferred();
        return problems;
    }
};

// Each member gives its own plain function, whose address fits the Equal pointer of a table row.
template <auto Member>
bool Same(const Sampler& a, const Sampler& b) {
    return a.*Member == b.*Member;
}

bool SameTuning(const Tuning& a, const Tuning& b) {
    return a.Speed == b.Speed && a.Count == b.Count && a.Table == b.Table && a.Anchor == b.Anchor;
}

// The two texts differ where reading accepts more spellings than writing uses, as with "#door" and
// "#door/Gate". Equal is a plain function pointer, so a lambda used for it may not capture
// anything.
struct RoundTrip {
    // This becomes the end of the test's name, so gtest needs it unique within the table and made
    // of letters, digits or underscores.
    const char* Name;
    const char* Field;
    const char* Content;  // what the content file holds
    const char* Written;  // what writing the loaded value gives
    bool (*Equal)(const Sampler&, const Sampler&);
};

// Found by gtest through the argument's namespace, so it must stay beside the struct. It makes a
// failure show the row's name instead of the raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.Name;
}

class ValueRoundTrip : public ValueText, public ::testing::WithParamInterface<RoundTrip> {};

// The first write is compared with the exact text, which is then read into the other sampler and
// compared as a value. Writing that sampler again must give the same text, so the written form is
// stable after one pass.
TEST_P(ValueRoundTrip, WritesTheValueAsContentThatReadsBackTheSame) {
    const RoundTrip& c = GetParam();
    Load(std::string("{\"") + c.Field + "\": " + c.Content + "}");
    const Sampler& loaded = *Get<Sampler>("S");
    const std::string written = Write(loaded, c.Field);
    // Exact text matters because one value has one written form. A mask given as Enemy, Player
    // comes out as Player, Enemy, in the order of bits 8 and 9, and 1e10 comes out with all its
    // digits.
    EXPECT_EQ(written, c.Written);

    Sampler& copy = *Get<Sampler>("Copy");
    const ContentReport problems = Read(copy, c.Field, written);
    ASSERT_TRUE(problems.Empty()) << problems.ToString();
    EXPECT_TRUE(c.Equal(loaded, copy));
    EXPECT_EQ(Write(copy, c.Field), written);
}

// Several rows sit on a boundary. 16777217 is 2^24 + 1, the first whole number a float cannot
// hold, so it is stored and written as 16777216. A colour of 0.5 would be 127.5 as a byte, so hex
// would lose it and the list form is used, as it is for a component of 2. Mask 5 has bits 0 and 2
// and is written as a number, and -1 stands for all 32 bits. The smallest float is written as
// 1E-45, the fewest digits that still read back to it.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ValueRoundTrip,
    ::testing::Values(
        RoundTrip{"Bool", "Flag", "true", "true", Same<&Sampler::Flag>},
        RoundTrip{"Int", "Count", "-2147483648", "-2147483648", Same<&Sampler::Count>},
        RoundTrip{"Float", "Ratio", "0.1", "0.1", Same<&Sampler::Ratio>},
        RoundTrip{"FloatInteger", "Ratio", "16777217", "16777216", Same<&Sampler::Ratio>},
        // The shortest float text of the largest float reads as a double just past the float range.
        RoundTrip{"LargestFloat", "Ratio", "3.4028234663852886e38", "3.4028234663852886E+38",
                  Same<&Sampler::Ratio>},
        RoundTrip{"SmallestFloat", "Ratio", "1.4e-45", "1E-45", Same<&Sampler::Ratio>},
        RoundTrip{"Double", "Precise", "0.1", "0.1", Same<&Sampler::Precise>},
        RoundTrip{"DoubleLarge", "Precise", "-1.5e300", "-1.5E+300", Same<&Sampler::Precise>},
        RoundTrip{"String", "Text", R"("say \"hi\"\\ \n\t\u0001 <sprite=0> 金币")",
                  R"("say \"hi\"\\ \n\t\u0001 <sprite=0> 金币")", Same<&Sampler::Text>},
        RoundTrip{"Enum", "Moment", R"("FirstFrame")", R"("FirstFrame")", Same<&Sampler::Moment>},
        RoundTrip{"EnumByNumber", "Music", "2", R"("Wpn13ChainsawLoop")", Same<&Sampler::Music>},
        RoundTrip{"KeyCode", "Key", R"("Space")", R"("Space")", Same<&Sampler::Key>},
        RoundTrip{"Vector2", "Size", "[3, 4.5]", "[3, 4.5]", Same<&Sampler::Size>},
        RoundTrip{"Vector3", "Offset", "[1, -2.25, 1e-3]", "[1, -2.25, 0.001]", Same<&Sampler::Offset>},
        RoundTrip{"ColourAsHex", "Tint", R"("#e74c3c80")", R"("#E74C3C80")", Same<&Sampler::Tint>},
        RoundTrip{"ColourBetweenBytes", "Tint", "[0.5, 0.25, 1]", "[0.5, 0.25, 1, 1]", Same<&Sampler::Tint>},
        RoundTrip{"BrightColour", "Tint", "[2, 1, 1, 0]", "[2, 1, 1, 0]", Same<&Sampler::Tint>},
        RoundTrip{"MaskByNames", "Mask", R"(["Enemy", "Player"])", R"(["Player", "Enemy"])",
                  Same<&Sampler::Mask>},
        RoundTrip{"MaskWithUnnamedLayer", "Mask", "5", "5", Same<&Sampler::Mask>},
        RoundTrip{"MaskOfEveryLayer", "Mask", "-1", "-1", Same<&Sampler::Mask>},
        RoundTrip{"DataAsset", "Event", R"("asset:events/BossDied")", R"("asset:events/BossDied")",
                  Same<&Sampler::Event>},
        RoundTrip{"DataAssetOfABase", "Value", R"("asset:player/IsAlive")", R"("asset:player/IsAlive")",
                  Same<&Sampler::Value>},
        RoundTrip{"NoAsset", "Event", "null", "null", Same<&Sampler::Event>},
        RoundTrip{"Template", "Spawn", R"("template:props/Crate")", R"("template:props/Crate")",
                  Same<&Sampler::Spawn>},
        RoundTrip{"Object", "Target", R"("#door")", R"("#door")", Same<&Sampler::Target>},
        RoundTrip{"Node", "Node", R"("#lift")", R"("#lift")", Same<&Sampler::Node>},
        RoundTrip{"Component", "Door", R"("#door")", R"("#door/Gate")", Same<&Sampler::Door>},
        RoundTrip{"Interface", "Openable", R"("#door/Gate")", R"("#door/Gate")", Same<&Sampler::Openable>},
        RoundTrip{"ComponentOfABase", "Machine", R"("#lift")", R"("#lift/Lift")", Same<&Sampler::Machine>},
        RoundTrip{"NoObject", "Target", "null", "null", Same<&Sampler::Target>},
        RoundTrip{"ListOfNumbers", "Table", "[1.5, -2, 1e10]", "[1.5, -2, 10000000000]",
                  Same<&Sampler::Table>},
        RoundTrip{"EmptyList", "Table", "[]", "[]", Same<&Sampler::Table>},
        RoundTrip{"ListOfNodes", "Points", R"(["#lift", "#door"])", R"(["#lift", "#door"])",
                  Same<&Sampler::Points>},
        RoundTrip{"ListOfAssets", "Events", R"(["asset:events/Opened", "asset:events/BossDied"])",
                  R"(["asset:events/Opened", "asset:events/BossDied"])", Same<&Sampler::Events>},
        RoundTrip{"ListOfBools", "Switches", "[true, false, true]", "[true, false, true]",
                  Same<&Sampler::Switches>},
        RoundTrip{"Record", "Record", R"({"Table": [7], "Anchor": "#lift", "Speed": 2.5})",
                  R"({"Speed": 2.5, "Count": 0, "Table": [7], "Anchor": "#lift"})",
                  [](const Sampler& a, const Sampler& b) { return SameTuning(a.Record, b.Record); }},
        RoundTrip{"ListOfRecords", "Records", R"([{"Count": 1}, {"Count": 2, "Speed": 0}])",
                  R"([{"Speed": 1, "Count": 1, "Table": [], "Anchor": null}, )"
                  R"({"Speed": 0, "Count": 2, "Table": [], "Anchor": null}])",
                  [](const Sampler& a, const Sampler& b) {
                      // The sizes are compared first, so a copy with too few records makes the
                      // result false instead of being indexed past its end.
                      return a.Records.size() == b.Records.size() && SameTuning(a.Records[0], b.Records[0]) &&
                             SameTuning(a.Records[1], b.Records[1]);
                  }},
        RoundTrip{"EmptyResponseList", "OnUse", "[]", "[]",
                  [](const Sampler& a, const Sampler& b) { return a.OnUse.Empty() && b.OnUse.Empty(); }}),
    [](const ::testing::TestParamInfo<RoundTrip>& param) { return std::string(param.param.Name); });

TEST_F(ValueText, WritesWhatCannotBeReadBackAsPlaceholders) {
    Load(R"({"Target": "#door", "Door": "#door", "Points": ["#lift"], "Event": "asset:events/Opened",
             "OnUse": [{"target": "#door/Gate", "op": "Open"}, {"target": "#door", "op": "SetActive", "arg": false}]})");
    Sampler& loaded = *Get<Sampler>("S");
    // JSON has no literal for NaN or infinity, so these are set on the loaded sampler directly.
    loaded.Ratio = std::nanf("");
    loaded.Precise = -INFINITY;

    // Objects keep no content id at run time: without one a reference names its object by path.
    EXPECT_EQ(Write(loaded, "Target", false), R"x("(object Door)")x");
    EXPECT_EQ(Write(loaded, "Door", false), R"x("(Gate on Door)")x");
    EXPECT_EQ(Write(loaded, "Points", false), R"x(["(object Lift)"])x");
    // A filled response list is written as a summary string even when ids are known, unlike the
    // references above.
    EXPECT_EQ(Write(loaded, "OnUse"), R"("2 calls: Door/Gate.Open, Door.SetActive")");
    EXPECT_EQ(Write(loaded, "Ratio"), R"("NaN")");
    EXPECT_EQ(Write(loaded, "Precise"), R"("-Infinity")");

    // None of them is taken for a value: reading one back is refused and leaves the field alone.
    Sampler& copy = *Get<Sampler>("Copy");
    // A real target makes a refused read distinguishable from one that clears the field: the text
    // before and after must both be "#lift".
    copy.Target = At("Lift")->Handle();
    for (const char* field : {"Target", "Door", "Points", "OnUse", "Ratio", "Precise"}) {
        SCOPED_TRACE(field);
        const std::string before = Write(copy, field);
        // The placeholder is valid JSON, so it is the field that has to refuse it, not the parser.
        EXPECT_FALSE(Read(copy, field, Write(loaded, field, false)).Empty());
        EXPECT_EQ(Write(copy, field), before);
    }
}

TEST_F(ValueText, StringsThatAreNotUtf8AreWrittenAsJsonThatReads) {
    Load("{}");
    Sampler& loaded = *Get<Sampler>("S");
    // C3 opens a two-byte sequence and needs a byte from 80 to BF after it, but 28 is the
    // character "(".
    loaded.Text = "ok \xC3\x28 \xF0\x9F\x98\x80";  // a broken sequence, then a whole four-byte one
    // Only the stray C3 is replaced, by EF BF BD, which is U+FFFD. The bracket after it is kept,
    // and so is the whole four-byte character.
    EXPECT_EQ(Write(loaded, "Text"), "\"ok \xEF\xBF\xBD( \xF0\x9F\x98\x80\"");
    Sampler& copy = *Get<Sampler>("Copy");
    EXPECT_TRUE(Read(copy, "Text", Write(loaded, "Text")).Empty());
    // The copy holds the replacement character, not the original byte, so this write does not
    // preserve broken text.
    EXPECT_EQ(copy.Text, "ok \xEF\xBF\xBD( \xF0\x9F\x98\x80");
}

// Expected is only a part of the message, searched for in the whole report, so a row can name the
// location, the reason or both.
struct BadValue {
    const char* Name;
    const char* Field;
    const char* Bad;
    const char* Expected;
};

void PrintTo(const BadValue& c, std::ostream* out) {
    *out << c.Name;
}

class BadValueLeavesTheField : public ValueText, public ::testing::WithParamInterface<BadValue> {};

// The field's written text is taken before and after the bad read and must be identical, which
// also covers parts that read well before the bad one was met.
TEST_P(BadValueLeavesTheField, AsItWas) {
    const BadValue& c = GetParam();
    // The fields start filled, so a partly applied read shows. With Table at [1, 2], reading [3,
    // "x", 5] may leave neither [3] nor an empty list.
    Load(R"({"Table": [1, 2], "Points": ["#door"], "Events": ["asset:events/Opened"], "Switches": [true],
             "Record": {"Speed": 2, "Table": [3], "Anchor": "#door"}, "Records": [{"Count": 1}], "Door": "#door"})");
    Sampler& sampler = *Get<Sampler>("S");
    const std::string before = Write(sampler, c.Field);
    const ContentReport problems = Read(sampler, c.Field, c.Bad);
    EXPECT_NE(problems.ToString().find(c.Expected), std::string::npos) << problems.ToString();
    EXPECT_EQ(Write(sampler, c.Field), before);
}

// In most rows a good part comes before the bad one. Speed 9 reads well before Count 2.5 is
// refused as not whole, and the record must still have Speed 2.
INSTANTIATE_TEST_SUITE_P(
    EachKind, BadValueLeavesTheField,
    ::testing::Values(
        BadValue{"ListElement", "Table", R"([3, "x", 5])", "Sampler.Table[1]: expected a number"},
        BadValue{"LastListElement", "Switches", "[false, 3]", "Switches[1]: expected true or false"},
        BadValue{"ListElementAsset", "Events", R"(["asset:events/BossDied", "asset:events/None"])",
                 "no data asset events/None"},
        // Found only once the load resolves its references, after the list has been read.
        BadValue{"ListElementReference", "Points", R"(["#lift", "#nobody"])",
                 "no object has the id 'nobody'"},
        BadValue{"ListOfRecords", "Records", R"([{"Count": 2}, {"Count": "x"}])",
                 "Records[1].Count: expected a whole"},
        BadValue{"RecordMember", "Record", R"({"Speed": 9, "Count": 2.5})",
                 "Record.Count: expected a whole number"},
        BadValue{"RecordReference", "Record", R"({"Speed": 9, "Anchor": "#nobody"})", "no object has the id"},
        BadValue{"UnknownRecordMember", "Record", R"({"Speed": 9, "Sped": 1})", "unknown field"},
        BadValue{"ReferenceToAMissingComponent", "Door", R"("#lift")", "has no Gate"}),
    [](const ::testing::TestParamInfo<BadValue>& param) { return std::string(param.param.Name); });

// A property's setter gets only a value that read whole, references included.
class Dial : public Component {
public:
    std::vector<Ref<Transform>> Marks() const { return _marks; }
    void SetMarks(std::vector<Ref<Transform>> marks) {
        _marks = std::move(marks);
        ++Sets;
    }
    // Counts setter calls, since the stored marks alone could not show a call that passed the old
    // value again.
    int Sets = 0;

    // The field has no member address to write to: reading goes through the setter and writing
    // through the getter.
    static void Reflect(TypeBuilder<Dial>& builder) {
        builder.Property("Marks", &Dial::SetMarks, &Dial::Marks);
    }

private:
    std::vector<Ref<Transform>> _marks;
};

TEST_F(ValueText, APropertyIsSetOnlyWithAValueThatReadWhole) {
    // The type must be registered before its field can be looked up by name below.
    registry.Register<Dial>("Dial");
    Load("{}");
    Dial& dial = At("Door")->AddComponent<Dial>();
    const FieldInfo& marks = *registry.Find("Dial")->FindField("Marks");
    // Works like Read, but reports into the fixture's own report, which keeps its entries from one
    // call to the next. The text must parse, as there is no path here for a parse error.
    const auto apply = [&](std::string_view text) {
        ContentContext context(registry, world.Assets(), &settings, report);
        for (const auto& [object, id] : ids) context.RegisterObject(id, const_cast<GameObject&>(*object));
        auto document = JsonDocument::Parse(text).value();
        marks.Read(static_cast<Component*>(&dial), document->Root(), context);
        // Both marks are references, so the list is whole only after this call, and the setter
        // must have run by its end.
        context.RunDeferred();
    };
    apply(R"(["#lift", "#door"])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    EXPECT_EQ(dial.Sets, 1);
    EXPECT_EQ(marks.Write(static_cast<const Component*>(&dial), Writer()), R"(["#lift", "#door"])");

    apply(R"(["#door", "#nobody"])");
    // The report was empty after the first call, so this message can only come from the second.
    EXPECT_NE(report.ToString().find("no object has the id 'nobody'"), std::string::npos);
    // "#door" was found but "#nobody" was not, so the setter is not called with half a list.
    EXPECT_EQ(dial.Sets, 1);
    EXPECT_EQ(marks.Write(static_cast<const Component*>(&dial), Writer()), R"(["#lift", "#door"])");
}

}  // namespace
}  // namespace halvorn

/*
 * Feeds broken JSON to the content loader and checks that the mistake is reported in one problem
 * line that says where it is, and that a rejected scene leaves no extra objects in the world. The
 * mistakes are rows of a table: a row gives library files, a scene or both, with the pieces of
 * text its report must contain. The fixture first loads a small valid library that rows can refer
 * to. Both tests run once per row: one loads the row's files and scene and searches the report,
 * the other loads the scene and compares the world's object count.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

// Rows are built by aggregate initialisation, so the order of these fields is the order of the
// values in Cases(). An empty Files leaves just the fixture's library, and an empty Scene means
// that the mistake lies in a library file.
struct BadCase {
    const char* Name;
    std::vector<ContentFile> Files;     // beside the shared library
    std::string Scene;                  // scene objects, or empty for none
    // The parts are looked for as plain substrings, in no fixed order. An empty list would match
    // any problem line, so a row needs at least one part.
    std::vector<std::string> Expected;  // all in one problem line: file, object path, field and what is wrong
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a test's
// parameter; without it a row would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.Name;
}

// Wraps a leaf in the given number of parents, so the chain is levels + 1 objects deep: Depth(2)
// gives n1 holding n0 holding leaf.
std::string Depth(int levels) {
    std::string nested = R"({"id": "leaf", "name": "Leaf"})";
    // Builds from the inside out. The index gives the parents different ids, since a repeated id
    // is a problem of its own (see DuplicateId).
    for (int i = 0; i < levels; ++i)
        nested = R"({"id": "n)" + std::to_string(i) + R"(", "name": "N", "children": [)" + nested + "]}";
    return "[" + nested + "]";
}

// Puts the given fields on a Sampler at Base/Gate, with a second root, #lift, as a target for
// references. The object named Gate carries no Gate component, and #lift has just a Lift, so a
// Door that points there is refused. The fields stand on the second line of the text and the
// wrapper that Scene adds has no line break, which is why rows expect "scenes/Bad.json:2:".
std::string WithGate(const std::string& fields) {
    return R"([{"id": "base", "name": "Base", "children": [
                 {"id": "gate", "name": "Gate", "components": [{"type": "Sampler", "fields": )" +
           fields + R"(}]}]},
               {"id": "lift", "name": "Lift", "components": [{"type": "Lift"}]}])";
}

// A shelf holding a crate whose lid it closes, and a plain template that could stand in for the crate.
std::vector<ContentFile> ShelfAndPlain() {
    // The override of 'lid' is what makes Plain unfit: Plain has no object but its root, so once
    // it replaces the crate, the shelf's own override finds nothing to change. That override must
    // stay on the second line, as a row expects "templates/x/Shelf.json:2:".
    return {{"templates/x/Shelf.json", R"({"id": "shelf", "name": "Shelf", "children": [
                 {"id": "crate", "template": "template:props/Crate", "overrides": {"lid": {"active": false}}}]})"},
            {"templates/x/Plain.json", R"({"id": "plain", "name": "Plain"})"}};
}

// The number after a file name in an expected part is a line of the JSON text, so moving a line
// break in a row can break it: in AssetField the "\n" puts "fields" on the second line, hence
// "data/x/B.json:2:". Indices in a field path count from 0, so in ["Player", "Ghost"] the unknown
// layer is Mask[1]. IntOutOfRange uses 3000000000 because the largest int32_t is 2147483647.
const std::vector<BadCase>& Cases() {
    // A local static is built on the first call, whenever that comes, so the table does not depend
    // on the order in which globals are initialised.
    static const std::vector<BadCase> cases = {
        {"UnknownComponentType",
         {},
         R"([{"id": "a", "name": "Base", "children": [
             {"id": "g", "name": "Gate", "components": [{"type": "Gatee"}]}]}])",
         {"scenes/Bad.json:2:", "Base/Gate: Gatee: unknown component type"}},
        {"DataAssetTypeAsComponent",
         {},
         R"([{"id": "a", "name": "A", "components": [{"type": "GameEvent"}]}])",
         {"A: GameEvent: unknown component type"}},
        {"AbstractComponent",
         {},
         R"([{"id": "a", "name": "A", "components": [{"type": "Mechanism"}]}])",
         {"A: Mechanism: an abstract type cannot be added"}},
        {"UnknownField",
         {},
         WithGate(R"({"Cont": 1})"),
         {"Base/Gate: Sampler.Cont: unknown field of Sampler"}},
        {"RunTimeField",
         {},
         WithGate(R"({"_count": 1})"),
         {"Sampler._count: run-time state is never content"}},
        {"WrongJsonType",
         {},
         WithGate(R"({"Count": "five"})"),
         {"scenes/Bad.json:2:", "Base/Gate: Sampler.Count: expected a whole number, got \"five\""}},
        {"IntOutOfRange",
         {},
         WithGate(R"({"Count": 3000000000})"),
         {"Sampler.Count: 3000000000 is out of the int range"}},
        {"FloatOutOfRange",
         {},
         WithGate(R"({"Ratio": 1e999})"),
         {"Sampler.Ratio:", "out of the float range"}},
        {"UnknownEnumMember",
         {},
         WithGate(R"({"Moment": "Soon"})"),
         {"Sampler.Moment: \"Soon\" is no member of SetTime (WhenCreated, WhenEnabled, FirstFrame)"}},
        {"EnumValueOutsideTheMembers",
         {},
         WithGate(R"({"Sound": 33})"),
         {"Sampler.Sound: expected a member of SoundId"}},
        {"BadColour", {}, WithGate(R"({"Tint": "#GG0000"})"), {"Sampler.Tint: expected a colour"}},
        {"ShortVector",
         {},
         WithGate(R"({"Offset": [1, 2]})"),
         {"Sampler.Offset: expected a Vector3 [x, y, z]"}},
        {"UnknownLayerInMask",
         {},
         WithGate(R"({"Mask": ["Player", "Ghost"]})"),
         {"Sampler.Mask[1]: unknown layer \"Ghost\""}},
        {"UnknownAsset",
         {},
         WithGate(R"({"Event": "asset:events/Missing"})"),
         {"Sampler.Event: no data asset events/Missing"}},
        {"WrongAssetType",
         {},
         WithGate(R"({"Event": "asset:values/Speed"})"),
         {"Sampler.Event: \"asset:values/Speed\" is FloatRef, not GameEvent"}},
        {"UnknownTemplate",
         {},
         WithGate(R"({"Spawn": "template:props/Nope"})"),
         {"Sampler.Spawn: no template props/Nope"}},
        {"UnknownObject",
         {},
         WithGate(R"({"Door": "#nowhere"})"),
         {"Base/Gate: Sampler.Door: no object has the id 'nowhere'"}},
        {"BadObjectReference",
         {},
         WithGate(R"({"Door": "lift"})"),
         {"Sampler.Door: expected \"#objectId\" or \"#objectId/Type\""}},
        {"ObjectWithoutTheComponent",
         {},
         WithGate(R"({"Door": "#lift"})"),
         {"Sampler.Door: object #lift has no Gate"}},
        {"ComponentOfTheWrongType",
         {},
         WithGate(R"({"Door": "#lift/Lift"})"),
         {"Sampler.Door: #lift/Lift is not Gate"}},
        {"NodeWithAType",
         {},
         WithGate(R"({"Node": "#lift/Lift"})"),
         {"Sampler.Node: this field takes an object"}},
        {"RecordField",
         {},
         WithGate(R"({"Record": {"Sped": 1}})"),
         {"Sampler.Record.Sped: unknown field of record"}},
        {"ListElement",
         {},
         WithGate(R"({"Records": [{"Count": 1}, {"Count": true}]})"),
         {"Sampler.Records[1].Count: expected a whole number, got true"}},
        {"UnknownLayer",
         {},
         R"([{"id": "a", "name": "A", "layer": "Water"}])",
         {"A: layer: unknown layer \"Water\""}},
        {"DuplicateId",
         {},
         R"([{"id": "a", "name": "A"}, {"id": "a", "name": "B"}])",
         {"B: the id 'a' is already used by another object"}},
        {"MissingId",
         {},
         R"([{"id": "a", "name": "A", "children": [{"name": "B"}]}])",
         {"A: an object needs an \"id\""}},
        {"UnknownObjectKey", {}, R"([{"id": "a", "nmae": "A"}])", {"unknown key 'nmae' in an object"}},
        {"ChildrenNotAList",
         {},
         R"([{"id": "a", "name": "A", "children": {}}])",
         {"A: \"children\" should be a list of objects"}},
        {"NotJson", {}, R"([{"id": "a", "name": "A",]])", {"scenes/Bad.json: not valid JSON: line 1"}},
        {"DuplicateKey",
         {},
         R"([{"id": "a", "id": "b"}])",
         {"not valid JSON", "the key \"id\" appears twice"}},
        {"TooDeep",
         {},
         Depth(ContentLoader::MAX_OBJECT_DEPTH + 1),
         {"objects are nested deeper than 64 levels"}},
        {"UnknownAssetType",
         {{"data/x/A.json", R"({"type": "Nope"})"}},
         "",
         {"data/x/A.json:1: Nope: unknown data asset type"}},
        {"AssetWithoutType",
         {{"data/x/A.json", R"({"fields": {}})"}},
         "",
         {"data/x/A.json:1: a data asset needs a \"type\""}},
        {"AssetField",
         {{"data/x/B.json", "{\"type\": \"FloatRef\",\n \"fields\": {\"Valu\": 1}}"}},
         "",
         {"data/x/B.json:2: FloatRef.Valu: unknown field of FloatRef"}},
        {"AssetFieldValue",
         {{"data/x/B.json", R"({"type": "FloatRef", "fields": {"Value": "1"}})"}},
         "",
         {"data/x/B.json:1: FloatRef.Value: expected a number, got \"1\""}},
        {"FileOutsideTheFolders", {{"stuff/x.json", "{}"}}, "", {"stuff/x.json: neither a data asset"}},
        {"TemplateContent",
         {{"templates/t/Bad.json", R"({"id": "root", "name": "Root", "children": [
              {"id": "c", "name": "Child", "components": [{"type": "Gate", "fields": {"Label": 3}}]}]})"}},
         "",
         {"templates/t/Bad.json:2: Root/Child: Gate.Label: expected a string, got 3"}},
        {"TemplateCycle",
         {{"templates/a/A.json",
           R"({"id": "a", "name": "A", "children": [{"id": "b", "template": "template:a/B"}]})"},
          {"templates/a/B.json",
           R"({"id": "b", "name": "B", "children": [{"id": "a", "template": "template:a/A"}]})"}},
         "",
         {"templates nest in a cycle: template:a/A -> template:a/B -> template:a/A"}},
        {"InheritanceCycle",
         {{"templates/a/A.json", R"({"id": "a", "template": "template:a/B"})"},
          {"templates/a/B.json", R"({"id": "a", "template": "template:a/A"})"}},
         "",
         {"templates/a/B.json:1:",
          "templates nest in a cycle: template:a/A -> template:a/B -> template:a/A"}},
        {"MissingBase",
         {{"templates/a/V.json", R"({"id": "crate", "template": "template:a/Gone"})"}},
         "",
         {"templates/a/V.json:1:", "no template a/Gone"}},
        {"VariantOverrideOfAnUnknownObject",
         {{"templates/a/V.json",
           "{\"id\": \"crate\", \"template\": \"template:props/Crate\",\n"
           " \"overrides\": {\"lidd\": {\"active\": false}}}"}},
         "",
         {"templates/a/V.json:2:", "the template props/Crate has no object 'lidd'"}},
        {"VariantOverrideField",
         {{"templates/a/V.json", R"({"id": "crate", "template": "template:props/Crate", "overrides": {
              "lid": {"components": [{"type": "Gate", "fields": {"Label": 1}}]}}})"}},
         "",
         {"templates/a/V.json:2: Crate/Lid: Gate.Label: expected a string, got 1"}},
        {"VariantWithARootIdOfItsOwn",
         {{"templates/a/V.json", R"({"id": "box", "template": "template:props/Crate"})"}},
         "",
         {"templates/a/V.json:1:",
          "id: a template whose root is an instance of props/Crate shares its ids, "
          "so its root's id is 'crate' too"}},
        {"ReplacementLacksAnObjectTheTemplateOverrides",
         ShelfAndPlain(),
         R"([{"id": "s", "template": "template:x/Shelf", "overrides": {"crate": {"template": "template:x/Plain"}}}])",
         {"templates/x/Shelf.json:2: Shelf: the template x/Plain, which replaces props/Crate here, has no "
          "object 'lid'"}},
        {"ReplacementLacksAnObjectTheInstanceOverrides",
         ShelfAndPlain(),
         R"([{"id": "s", "template": "template:x/Shelf", "overrides": {"crate": {"template": "template:x/Plain"},
                                                                        "crate.lid": {"name": "L"}}}])",
         {"scenes/Bad.json:2:",
          "the template x/Shelf has no object 'crate.lid' ('crate' is an instance of x/Plain here)"}},
        {"ReplacementThatIsNoTemplate",
         ShelfAndPlain(),
         R"([{"id": "s", "template": "template:x/Shelf", "overrides": {"crate": {"template": "template:x/Gone"}}}])",
         {"scenes/Bad.json:1:", "no template x/Gone"}},
        {"ReplacementCycle",
         ShelfAndPlain(),
         R"([{"id": "s", "template": "template:x/Shelf", "overrides": {"crate": {"template": "template:x/Shelf"}}}])",
         {"scenes/Bad.json:1:", "templates nest in a cycle: template:x/Shelf -> template:x/Shelf"}},
        {"ReplacingAnObject",
         {},
         R"([{"id": "c", "template": "template:props/Crate", "overrides": {"lid": {"template": "template:props/Crate"}}}])",
         {"scenes/Bad.json:1:",
          "'lid' is an object, not a template instance, so no template can replace it"}},
        {"OverrideOfAnUnknownObject",
         {},
         R"([{"id": "c", "template": "template:props/Crate", "overrides": {"lidd": {"active": false}}}])",
         {"scenes/Bad.json:1:", "the template props/Crate has no object 'lidd'"}},
        {"OverrideOfAnUnknownComponent",
         {},
         R"([{"id": "c", "template": "template:props/Crate", "overrides": {"lid": {"components": [{"type": "Lift"}]}}}])",
         {"scenes/Bad.json:1:", "Crate/Lid: Lift: the object has no such component to override"}},
        {"OverrideField",
         {},
         R"([{"id": "c", "template": "template:props/Crate", "overrides": {"lid": {"components": [{"type": "Gate", "fields": {"Label": false}}]}}}])",
         {"scenes/Bad.json:1: Crate/Lid: Gate.Label: expected a string, got false"}},
        {"UnknownTemplateInstance",
         {},
         R"([{"id": "c", "template": "template:props/Nope"}])",
         {"no template props/Nope"}},
        {"InstanceWithComponents",
         {},
         R"([{"id": "c", "template": "template:props/Crate", "components": []}])",
         {"unknown key 'components' in a template instance"}},
    };
    return cases;
}

// WithParamInterface adds GetParam() to a fixture that already has GoogleTest's Test as a base;
// TestWithParam would bring in a second one. Inside this namespace a bare testing:: means
// halvorn::testing, so GoogleTest's own names need the leading colons.
class BadContent : public testing::ContentTest, public ::testing::WithParamInterface<BadCase> {
protected:
    BadContent() {
        // Rows lean on these files by name: WrongAssetType needs an asset that exists but is a
        // FloatRef, and the override rows need a Crate whose lid holds a Gate and nothing else.
        Library({{"data/events/BossDied.json", R"({"type": "GameEvent"})"},
                 {"data/values/Speed.json", R"({"type": "FloatRef"})"},
                 {"templates/props/Crate.json", R"({"id": "crate", "name": "Crate", "children": [
                     {"id": "lid", "name": "Lid", "components": [{"type": "Gate"}]}]})"}});
        // Checked before the row's content is loaded, so that a problem in the shared library is
        // not taken for the row's own. A constructor cannot use ASSERT_TRUE, because that macro
        // returns from the function.
        EXPECT_TRUE(report.Empty()) << report.ToString();
    }
};

// One problem line must hold the row's parts together; parts scattered over several lines would
// not tie the mistake to its place. Further problems in the report do not fail the test.
TEST_P(BadContent, IsReportedWithFileObjectAndField) {
    const BadCase& c = GetParam();
    // The files go in before the scene, because a scene may name them: ReplacementCycle makes an
    // instance of x/Shelf.
    if (!c.Files.empty()) Library(c.Files);
    std::vector<GameObject*> roots;
    // The path is the one that expected parts such as "scenes/Bad.json:1:" name; without it Scene
    // would use its default, scenes/Test.json.
    if (!c.Scene.empty()) roots = Scene(c.Scene, "scenes/Bad.json");
    EXPECT_TRUE(roots.empty()) << "a scene with a problem must not load";
    bool found = false;
    for (const ContentProblem& problem : report.Problems()) {
        const std::string line = problem.ToString();
        // Once a line has matched, found stays true and later lines are no longer searched.
        found = found || std::all_of(c.Expected.begin(), c.Expected.end(), [&](const std::string& part) {
                    return line.find(part) != std::string::npos;
                });
    }
    EXPECT_TRUE(found) << report.ToString();
}

// Objects made before the loader met the problem must be gone again, so the count has to be the
// same on both sides of the failed load.
TEST_P(BadContent, LeavesNothingOfTheSceneBehind) {
    const BadCase& c = GetParam();
    // Rows without a scene have nothing to load here, so they pass at once.
    if (c.Scene.empty()) return;
    // This has to run before the count is taken: objects still waiting to be freed would raise the
    // first count and could hide as many objects left behind by the scene.
    Frames(1);  // frees what the library's template checks made
    const size_t before = world.ObjectCount();
    Scene(c.Scene, "scenes/Bad.json");
    // Gives objects that the failed load destroyed the frame in which they are freed.
    Frames(1);
    EXPECT_EQ(world.ObjectCount(), before);
}

// Makes one test per row for each TEST_P above, such as
// EachKind/BadContent.IsReportedWithFileObjectAndField/UnknownField.
INSTANTIATE_TEST_SUITE_P(EachKind, BadContent, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadCase>& param) {
                             // Replaces the default numbering, so a failure names its row.
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores.
                             return std::string(param.param.Name);
                         });

}  // namespace
}  // namespace halvorn

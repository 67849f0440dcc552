/*
 * Runs the content validator over whole content trees: the repository's own assets, small trees
 * held in memory and trees written to a temporary folder. The fixture registers the game's types
 * alone, without the extra types that the loader tests use. Trees with mistakes are checked for
 * the text of the problems and for their exact number, so a problem reported twice or one too many
 * fails as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/ContentValidator.h"
#include "engine/content/ContentSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

// Found from this source file's path: three folders up from tests/engine/assets is the root that
// holds assets. The source tree must therefore still be in place when the test runs.
const std::filesystem::path CONTENT = std::filesystem::path(__FILE__).parent_path() / "../../../assets";

class Validator : public ::testing::Test {
protected:
    TypeRegistry registry;
    Validator() { RegisterGameTypes(registry); }
};

TEST_F(Validator, FindsNothingWrongWithTheRepositorysContent) {
    std::ostringstream out;
    EXPECT_EQ(RunContentValidator(CONTENT, registry, out), 0) << out.str();
    // A result of 0 is not enough; the validator must also have written that it found nothing.
    EXPECT_NE(out.str().find("no problems"), std::string::npos);
}

TEST_F(Validator, ReportsEveryProblemOfEveryKindOfFile) {
    // Five of the six files give one problem each, and project.json gives none. Unlisted.json is
    // in no scene index and is checked all the same; its layer 40 lies outside 0..31.
    ContentReport report = ValidateContent(
        ContentSource::FromMemory({
            {"project.json", R"({"scenes": "scenes/index.json"})"},
            {"scenes/index.json", R"({"scenes": [{"index": 0, "file": "scenes/A.json"},
                                                  {"index": 1, "file": "scenes/Gone.json"}]})"},
            {"scenes/A.json", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "EventRaiser",
                                  "fields": {"UEvent": [{"target": "#b", "op": "SetActive", "arg": true}]}}]}]})"},
            {"scenes/Unlisted.json", R"({"objects": [{"id": "u", "name": "U", "layer": 40}]})"},
            {"data/Bad.json", R"({"type": "GameEvent", "fields": {"X": 1}})"},
            {"templates/T.json", R"({"id": "t", "name": "T", "components": [{"type": "Nope"}]})"},
        }),
        registry);
    EXPECT_TRUE(report.Contains("scenes/A.json:2: A: EventRaiser.UEvent[0]: no object has the id 'b'"))
        << report.ToString();
    // The missing scene is reported against the index that names it, as there is no file of its
    // own to point to.
    EXPECT_TRUE(report.Contains("scenes/index.json: there is no file scenes/Gone.json")) << report.ToString();
    EXPECT_TRUE(report.Contains("scenes/Unlisted.json:1: U: layer:")) << report.ToString();
    EXPECT_TRUE(report.Contains("data/Bad.json:1: GameEvent.X: unknown field of GameEvent"))
        << report.ToString();
    EXPECT_TRUE(report.Contains("templates/T.json:1: T: Nope: unknown component type")) << report.ToString();
    EXPECT_EQ(report.Count(), 5u) << report.ToString();
}

TEST_F(Validator, ReportsBadInheritanceWithFileObjectAndField) {
    // Orphan and Loop give one problem each and Typo gives two, which makes the four counted
    // below; Base and the empty scene index are valid.
    ContentReport report = ValidateContent(
        ContentSource::FromMemory({
            {"project.json", R"({"scenes": "scenes/index.json"})"},
            {"scenes/index.json", R"({"scenes": []})"},
            {"templates/e/Base.json",
             R"({"id": "e", "name": "E", "children": [{"id": "arm", "name": "Arm"}]})"},
            {"templates/e/Orphan.json", R"({"id": "e", "template": "template:e/Gone"})"},
            {"templates/e/Loop.json", R"({"id": "e", "template": "template:e/Loop"})"},
            {"templates/e/Typo.json", R"({"id": "e", "template": "template:e/Base", "overrides": {
                                          "leg": {"active": false}, "arm": {"layer": 40}}})"},
        }),
        registry);
    EXPECT_TRUE(report.Contains("templates/e/Orphan.json:1: no template e/Gone")) << report.ToString();
    EXPECT_TRUE(
        report.Contains("templates/e/Loop.json:1: templates nest in a cycle: template:e/Loop -> "
                        "template:e/Loop"))
        << report.ToString();
    EXPECT_TRUE(report.Contains("templates/e/Typo.json:2: the template e/Base has no object 'leg'"))
        << report.ToString();
    // The path E/Arm comes from the names in Base.json, since Typo.json gives only ids.
    EXPECT_TRUE(report.Contains("templates/e/Typo.json:2: E/Arm: layer: expected a layer 0..31"))
        << report.ToString();
    EXPECT_EQ(report.Count(), 4u) << report.ToString();
}

// A file over the limit is named with the limit, in the library, a scene and the project file alike; the
// files are sparse, so that reading one whole would cost time and memory the check must not spend.
TEST_F(Validator, AContentFileOverTheSizeLimitIsOneProblemNamingItAndTheLimit) {
    struct Case {
        std::string Huge;
        size_t Problems;
    };
    const Case cases[] = {
        {"data/values/Huge.json", 1},
        {"scenes/Huge.json", 1},
        // Without the project file the scene index is not known, and is then read as a scene.
        {"project.json", 2},
    };
    for (const auto& [huge, problems] : cases) {
        SCOPED_TRACE(huge);
        TempDirectory folder;
        auto write = [&](const std::string& file, const std::string& text) {
            // The stream is a temporary, so the file is flushed and closed when the statement
            // ends, before resize_file touches it.
            std::filesystem::create_directories((folder / file).parent_path());
            std::ofstream(folder / file, std::ios::binary) << text;
        };
        write("project.json", R"({"scenes": "scenes/index.json"})");
        write("scenes/index.json", R"({"scenes": [{"index": 0, "file": "scenes/Huge.json"}]})");
        write("scenes/Huge.json", R"({"objects": []})");
        write("data/values/Level.json", R"({"type": "IntRef"})");
        write(huge, "");
        // 100 * 1024 * 1024 is the 104857600 bytes that the expected message names.
        std::filesystem::resize_file(folder / huge, 100 * 1024 * 1024);

        ContentReport report = ValidateContent(ContentSource::FromDirectory(folder.Path()), registry);
        // A wrong count ends the whole test, so later cases do not run; the trace above tells
        // which file it was.
        ASSERT_EQ(report.Count(), problems) << report.ToString();
        EXPECT_TRUE(report.Contains("the file " + huge + " is 104857600 bytes, over the limit of 16 MB"))
            << report.ToString();
    }
    // Exactly the limit is accepted and one byte more is refused. Spaces are enough, although they
    // form no JSON document, because this checks reading and not parsing.
    const std::string atTheLimit(ContentSource::MAX_FILE_BYTES, ' ');
    EXPECT_TRUE(ContentSource::FromMemory({{"data/A.json", atTheLimit}}).Read("data/A.json").ok());
    EXPECT_FALSE(ContentSource::FromMemory({{"data/A.json", atTheLimit + " "}}).Read("data/A.json").ok());
}

}  // namespace
}  // namespace halvorn

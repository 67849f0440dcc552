/*
 * Runs the project settings loader on the repository's own files and on small texts in memory. The
 * fixture shares one registry and one report with each load: the loader returns a settings value
 * whatever happens and puts its complaints in the report, so a test checks the report before it
 * trusts the values. The service settings get a test of their own, since their contents must not
 * reach a report or the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "game/framework/SoundIds.h"

namespace halvorn {
namespace {

// Climbs three levels from this source file's folder to the one that holds tests, then enters
// assets. If the compiler was given a relative path, this depends on the working directory.
const std::filesystem::path CONTENT = std::filesystem::path(__FILE__).parent_path() / "../../../assets";

class ProjectSettingsFile : public ::testing::Test {
protected:
    TypeRegistry registry;
    ContentReport report;

    ProjectSettingsFile() { RegisterGameTypes(registry); }

    // The index text is served as scenes/index.json, but a project text has to name that file
    // under "scenes" for it to be used. Problems add up in the shared report from one call to the
    // next.
    ProjectSettings Load(std::string project, std::string index = R"({"scenes": []})") {
        return LoadProjectSettings(ContentSource::FromMemory({{"project.json", std::move(project)},
                                                              {"scenes/index.json", std::move(index)}}),
                                   registry, report);
    }
};

TEST_F(ProjectSettingsFile, OfTheRepositoryLoads) {
    ProjectSettings settings = LoadProjectSettings(ContentSource::FromDirectory(CONTENT), registry, report);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    EXPECT_EQ(settings.ReferenceWidth, 1242);
    EXPECT_EQ(settings.ReferenceHeight, 2208);
    EXPECT_EQ(settings.FixedStep, 0.02f);
    EXPECT_EQ(settings.RichTextSprites.at(0), "Money");
    EXPECT_EQ(settings.RichTextSprites.at(4), "Ad");
    EXPECT_EQ(settings.SceneFile(3), "scenes/Base.json");
    EXPECT_EQ(settings.SceneFile(4), "scenes/Dungeon.json");
    EXPECT_EQ(settings.FindLayer("Default"), 0);
    // Sounds has one slot for each name in the table, which is what lets the next line index it by
    // the enum value.
    ASSERT_EQ(settings.Sounds.size(), std::size(SOUND_ID_NAMES));
    EXPECT_EQ(settings.Sounds[static_cast<int>(SoundId::WpnSoldier)].Clip, "sounds/WpnSoldier.ogg");
    ASSERT_EQ(settings.Music.size(), std::size(MUSIC_ID_NAMES));
    // Only presence is checked, so a failing test does not print the key.
    EXPECT_FALSE(settings.Services.SdkKey.empty());
    EXPECT_EQ(settings.Services.AttributionTokens.size(), 4u);
}

TEST_F(ProjectSettingsFile, ReadsLayersCollisionsAndTheSceneTable) {
    // A layer's number is its place in the list, so Player is 2 and Enemy is 3. The scene entries
    // are out of order on purpose: their "index" decides the slot, not their position in the file.
    ProjectSettings settings =
        Load(R"({"scenes": "scenes/index.json", "layers": ["Default", "", "Player", "Enemy"],
                                         "ignoredCollisions": [["Player", "Enemy"]]})",
             R"({"scenes": [{"index": 2, "file": "scenes/B.json"}, {"index": 0, "file": "scenes/A.json"}]})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    EXPECT_EQ(settings.FindLayer("Enemy"), 3);
    // Slot 1 has an empty name, which marks a number without a layer; looking up the empty name
    // must not return 1.
    EXPECT_EQ(settings.FindLayer(""), std::nullopt);
    EXPECT_FALSE(settings.LayersCollide(2, 3));
    // One ignored pair has to work in both orders, while a layer still collides with itself and
    // with unnamed layers such as 31.
    EXPECT_FALSE(settings.LayersCollide(3, 2));
    EXPECT_TRUE(settings.LayersCollide(2, 2));
    EXPECT_TRUE(settings.LayersCollide(0, 31));
    EXPECT_EQ(settings.SceneFile(0), "scenes/A.json");
    // A gap in the table, an index past its end and a negative index all answer with an empty
    // path.
    EXPECT_EQ(settings.SceneFile(1), "");
    EXPECT_EQ(settings.SceneFile(2), "scenes/B.json");
    EXPECT_EQ(settings.SceneFile(3), "");
    EXPECT_EQ(settings.SceneFile(-1), "");
}

TEST_F(ProjectSettingsFile, ReportsBadSettings) {
    struct Case {
        std::string Project;
        std::string Expected;
    };
    // A section that is left out is accepted, as the layer test shows, but an empty "sounds"
    // object is reported for the ids it lacks.
    const Case cases[] = {
        {R"({"fixedStep": 0})", "project.json:1: fixedStep: expected a number of seconds above 0"},
        {R"({"targetFrameRate": 2.5})", "targetFrameRate: expected a whole number 1..1000"},
        {R"({"layers": ["A", "A"]})", "layers: the layer name \"A\" is used twice"},
        {R"({"ignoredCollisions": [["A", "Nope"]]})", "ignoredCollisions: unknown layer \"A\""},
        {R"({"richTextSprites": {"x": "Money"}})", "a sprite index is a whole number, got \"x\""},
        {R"({"sounds": {"Nope": {"clip": "a.ogg"}}})", "sounds.Nope: no SoundId has this name"},
        {R"({"sounds": {}})", "sounds: no clip for AfterBossDeath"},
        {R"({"music": {"OutsideMusic": {"clip": "a.ogg", "volume": 2}}})",
         "music.OutsideMusic: expected {\"clip\""},
        {R"({"scenes": "scenes/none.json"})", "scenes: there is no file scenes/none.json"},
        {R"({"speed": 1})", "speed: unknown setting"},
        {R"({"services": {"sdkKey": 5}})", "services.sdkKey: expected a non-empty string"},
        {"[", "project.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier row could satisfy a later one.
        report.Clear();
        Load(c.Project);
        EXPECT_TRUE(report.Contains(c.Expected)) << c.Project << "\n" << report.ToString();
    }
}

TEST_F(ProjectSettingsFile, NeverQuoteTheServiceSettings) {
    // Capturing starts before the load, so that anything the loader logs by itself is searched
    // too.
    LogCapture log;
    Load(R"({"services": {"sdkKey": "SECRET-KEY", "platformName": ["SECRET-PLATFORM"],
                          "adUnitIds": ["SECRET-UNIT", 3], "attributionTokens": {"0": "SECRET-TOKEN"}}})");
    // The key is well formed; the other three settings hold a list for a name, a number among the
    // ad units and a token under "0". The count proves that problems were reported, so the search
    // for SECRET is not passing on an empty report.
    EXPECT_EQ(report.Count(), 3u) << report.ToString();
    EXPECT_FALSE(report.Contains("SECRET"));
    report.WriteToLog();
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(ProjectSettingsFile, ReadsTheServiceSettings) {
    ProjectSettings settings =
        Load(R"({"services": {"sdkKey": "k", "platformName": "p", "adUnitIds": ["u1", "u2"],
                                                     "attributionTokens": {"2": "t2", "5": "t5"}}})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    EXPECT_EQ(settings.Services.SdkKey, "k");
    EXPECT_EQ(settings.Services.PlatformName, "p");
    EXPECT_EQ(settings.Services.AdUnitIds, (std::vector<std::string>{"u1", "u2"}));
    // JSON keys are strings, so "5" has to be turned into the number 5.
    EXPECT_EQ(settings.Services.AttributionTokens.at(5), "t5");
}

}  // namespace
}  // namespace halvorn

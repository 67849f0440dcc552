/*
 * Tests the include check at three levels: the real source tree, which must give no problems, a
 * small fixture tree with known breaches, and the parser and FolderOf on their own with text given
 * in place. The fixture test compares whole messages, so a change of wording or order in
 * CheckIncludeLayers has to be made here too.
 */
#include "tests/layers/IncludeLayers.h"

#include <gtest/gtest.h>

namespace halvorn::layers {
namespace {

const std::filesystem::path SOURCE_DIR = HALVORN_SOURCE_DIR;

// Each problem starts on a new line, so the list stands below the failure text it is appended to.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

TEST(IncludeLayers, TheTreeKeepsItsLayers) {
    const std::vector<std::string> problems =
        CheckIncludeLayers(SOURCE_DIR, SOURCE_DIR / "tests/layers/allowed-includes.txt");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(IncludeLayers, AFixtureWithABadIncludeACycleAndAStalePendingEdgeFails) {
    const std::filesystem::path fixture = SOURCE_DIR / "tests/layers/fixtures/tree";
    const std::vector<std::string> problems =
        CheckIncludeLayers(fixture, fixture / "../allowed-includes.txt");
    // The order is that in which CheckIncludeLayers adds them: includes, then cycles, then unused
    // pending edges. The cycle begins at engine/physics because it sorts before engine/scene, and
    // the table is named relative to the fixture root, hence the "../".
    const std::vector<std::string> expected = {
        "engine/physics/Body.h:3 includes engine/render/Mesh.h: engine/physics may not include engine/render "
        "(no rule \"engine/physics -> engine/render\" in ../allowed-includes.txt)",
        "include cycle between folders: engine/physics -> engine/scene -> engine/physics "
        "(engine/physics/Body.h:4 includes engine/scene/World.h; "
        "engine/scene/World.h:4 includes engine/physics/Body.h)",
        "../allowed-includes.txt:12: nothing includes across \"engine/core -> engine/scene\" any more; take "
        "the pending edge out",
    };
    EXPECT_EQ(problems, expected) << Joined(problems);
}

TEST(IncludeLayers, TheTableNamesTheLineItCannotRead) {
    const AllowedIncludes table = ParseAllowedIncludes(
        "# comment\n"
        "engine/scene -> engine/core  # trailing comment\n"
        "pending game/services -> game/economy\n"
        "game/* -> engine/*\n"
        "engine/scene => engine/core\n"
        "engine/scene ->\n"
        "pending engine/a -> engine/b -> engine/c\n",
        "table.txt");
    ASSERT_EQ(table.Edges.size(), 3u);
    EXPECT_EQ(table.Edges[0].From, "engine/scene");
    EXPECT_EQ(table.Edges[0].To, "engine/core");
    EXPECT_FALSE(table.Edges[0].Pending);
    EXPECT_EQ(table.Edges[1].From, "game/services");
    EXPECT_TRUE(table.Edges[1].Pending);
    EXPECT_EQ(table.Edges[1].Line, 3);
    EXPECT_EQ(table.Edges[2].To, "engine/*");
    ASSERT_EQ(table.Problems.size(), 3u) << Joined(table.Problems);
    EXPECT_TRUE(table.Problems[0].starts_with("table.txt:5: ")) << table.Problems[0];
    EXPECT_TRUE(table.Problems[1].starts_with("table.txt:6: ")) << table.Problems[1];
    EXPECT_TRUE(table.Problems[2].starts_with("table.txt:7: ")) << table.Problems[2];
}

TEST(IncludeLayers, FoldersAreEngineModulesGameSystemsAndTheApp) {
    const std::pair<const char*, const char*> cases[] = {
        {"engine/scene/World.h", "engine/scene"},
        {"game/agents/enemies/actions/EnemyAttackAction.h", "game/agents"},
        {"game/RegisterGameTypes.cpp", "game"},
        {"app/main.cpp", "app"},
        {"tests/support/WorldTest.h", ""},
        {"World.h", ""},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

}  // namespace
}  // namespace halvorn::layers

/*
 * Copies figures out of a finished or running game into a report, and turns a report into the
 * subset that a replay should reproduce. Both the JSON and the comparison start from
 * RunReport::ToJson and pick by the same name list, so the two cannot disagree about what is
 * compared.
 */
#include "app/GameFigures.h"

#include <nlohmann/json.hpp>

#include "app/PlayProgress.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// Each name must be a key that ToJson writes, since the const lookups below do not tolerate a
// missing one. Upgrades bought and stray notes are filled in but not listed, so they are not
// compared.
constexpr const char* GAME_FIGURES[] = {
    "frames",         "game_seconds",  "money_collected",   "money",     "areas_unlocked", "area_count",
    "enemies_killed", "player_deaths", "max_enemies_alive", "pool_sizes"};

}  // namespace

void FillGameFigures(RunReport& report, const World& world, PlayProgress& progress) {
    report.Frames = world.GetTime().FrameCount();
    report.GameSeconds = world.GetTime().GameTime();
    report.MoneyCollected = progress.MoneyCollected();
    report.Money = progress.Money();
    report.AreasUnlocked = progress.AreasUnlocked();
    report.AreaCount = progress.AreaCount();
    report.EnemiesKilled = progress.EnemiesKilled();
    report.PlayerDeaths = progress.PlayerDeaths();
    report.MaxEnemiesAlive = progress.MaxEnemiesAlive();
    report.PoolSizes = progress.PoolSizes();
    report.UpgradesBought = progress.UpgradesBought();
    report.StrayNotes = progress.StrayNotes();
}

std::string GameFiguresJson(const RunReport& report) {
    const nlohmann::json all = nlohmann::json::parse(report.ToJson());
    nlohmann::json figures = nlohmann::json::object();
    for (const char* name : GAME_FIGURES) figures[name] = all[name];
    return figures.dump();
}

std::vector<std::string> GameFigureDifferences(const std::string& recordedJson, const RunReport& replayed) {
    // With exceptions off, unreadable text gives a discarded value that is not an object, so each
    // figure then reads as null.
    const nlohmann::json recorded = nlohmann::json::parse(recordedJson, nullptr, false);
    const nlohmann::json played = nlohmann::json::parse(replayed.ToJson());
    std::vector<std::string> differences;
    for (const char* name : GAME_FIGURES) {
        // A figure absent from the recording becomes null and shows up as a difference, such as
        // "money: recorded null, replayed 95".
        const nlohmann::json& was =
            recorded.is_object() && recorded.contains(name) ? recorded[name] : nullptr;
        if (was != played[name])
            differences.push_back(std::string(name) + ": recorded " + was.dump() + ", replayed " +
                                  played[name].dump());
    }
    return differences;
}

}  // namespace halvorn

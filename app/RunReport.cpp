/*
 * Formats the figures of a finished run in two independent ways, as one line of text and as
 * indented JSON. Both read the same fields and change none of them, so they can be called in
 * either order. WriteJson puts the JSON text into a file and reports failure through its Status.
 */
#include "app/RunReport.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace halvorn {

std::string RunReport::SummaryLine() const {
    // The buffer takes only the fixed set of numbers; snprintf would cut off anything longer. The
    // two lists can grow with the content, so they are appended to a string instead.
    char line[512];
    std::snprintf(
        line, sizeof line,
        "halvorn headless: frames=%llu game_seconds=%.2f wall_seconds=%.2f frame_ms p50=%.3f p99=%.3f "
        "max=%.3f money_collected=%lld money=%lld areas_unlocked=%d/%d enemies_killed=%d player_deaths=%d "
        "max_enemies_alive=%d stray_notes=%d log_errors=%d log_warnings=%d pool_sizes=",
        static_cast<unsigned long long>(Frames), GameSeconds, WallSeconds, FrameMilliseconds.P50,
        FrameMilliseconds.P99, FrameMilliseconds.Max, static_cast<long long>(MoneyCollected),
        static_cast<long long>(Money), AreasUnlocked, AreaCount, EnemiesKilled, PlayerDeaths, MaxEnemiesAlive,
        StrayNotes, LogErrors, LogWarnings);
    std::string summary = line;
    for (size_t i = 0; i < PoolSizes.size(); ++i) {
        // The comma goes before each entry but the first: coins with 8 and enemies with 20 give
        // "coins:8,enemies:20". An empty list leaves nothing after the equals sign.
        if (i > 0) summary += ',';
        summary += PoolSizes[i].first + ':' + std::to_string(PoolSizes[i].second);
    }
    summary += " upgrades_bought=";
    for (size_t i = 0; i < UpgradesBought.size(); ++i) {
        if (i > 0) summary += ',';
        summary += UpgradesBought[i].first + ':' + std::to_string(UpgradesBought[i].second);
    }
    return summary;
}

std::string RunReport::ToJson() const {
    // Made as an object explicitly, because a default json value is null and an empty list would
    // be written as null instead of {}.
    nlohmann::json pools = nlohmann::json::object();
    // A repeated name keeps its last count here, while the summary line prints both.
    for (const auto& [name, count] : PoolSizes) pools[name] = count;
    nlohmann::json upgrades = nlohmann::json::object();
    for (const auto& [name, level] : UpgradesBought) upgrades[name] = level;
    const nlohmann::json report = {
        {"frames", Frames},
        {"game_seconds", GameSeconds},
        {"wall_seconds", WallSeconds},
        {"frame_ms",
         {{"p50", FrameMilliseconds.P50}, {"p99", FrameMilliseconds.P99}, {"max", FrameMilliseconds.Max}}},
        {"money_collected", MoneyCollected},
        {"money", Money},
        {"areas_unlocked", AreasUnlocked},
        {"area_count", AreaCount},
        {"enemies_killed", EnemiesKilled},
        {"player_deaths", PlayerDeaths},
        {"max_enemies_alive", MaxEnemiesAlive},
        {"pool_sizes", pools},
        {"upgrades_bought", upgrades},
        {"stray_notes", StrayNotes},
        {"log_errors", LogErrors},
        {"log_warnings", LogWarnings},
    };
    return report.dump(2) + "\n";
}

Status RunReport::WriteJson(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Status::Error("cannot open " + file.string() + " for writing");
    out << ToJson();
    // Closing flushes what is still buffered, so a disk that fills up late shows in the check
    // below and not after Ok was returned.
    out.close();
    if (!out) return Status::Error("could not write all of " + file.string());
    return Status::Ok();
}

}  // namespace halvorn

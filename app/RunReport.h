#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameTimes.h"
#include "engine/core/Result.h"

namespace halvorn {

// What a headless run tells at its end, on one line and, when asked, as a JSON file.
struct RunReport {
    uint64_t Frames = 0;
    double GameSeconds = 0.0;
    double WallSeconds = 0.0;
    FrameTimes::Figures FrameMilliseconds;  // simulation time per frame
    int64_t MoneyCollected = 0;             // everything the wallet gained during the run
    int64_t Money = 0;                      // what the wallet holds at the end
    int AreasUnlocked = 0;                  // bought areas in the save, this run's and earlier ones'
    int AreaCount = 0;                      // every area the content sells
    int EnemiesKilled = 0;
    int PlayerDeaths = 0;
    int MaxEnemiesAlive = 0;
    // Template name to the instances its pool held at the end (pools never shrink during a scene).
    std::vector<std::pair<std::string, int64_t>> PoolSizes;
    // Upgrade (by save key) to the level it reached, for those above their starting level.
    std::vector<std::pair<std::string, int32_t>> UpgradesBought;
    // Banknotes hanging where no note belongs at the end (a note lost between stacks and the wallet).
    int StrayNotes = 0;
    int LogErrors = 0;
    int LogWarnings = 0;

    std::string SummaryLine() const;
    std::string ToJson() const;
    Status WriteJson(const std::filesystem::path& file) const;
};

}  // namespace halvorn

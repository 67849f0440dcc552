#pragma once

#include <string>
#include <vector>

#include "app/RunReport.h"

namespace halvorn {

class PlayProgress;
class World;

// Fills the figures of the game itself (frames, game time, money, areas, the fight, the pools) from the
// world and the run's progress; the run's timing and log counts are the run's own.
void FillGameFigures(RunReport& report, const World& world, PlayProgress& progress);

// The report's game figures alone, as JSON.
std::string GameFiguresJson(const RunReport& report);

// The game figures of two reports that differ, one "name: recorded X, replayed Y" each, as the reports'
// JSON writes them. Timing (wall time, frame times) and log counts are left out: they belong to the
// machine and the devices a run had, not to the game it played.
std::vector<std::string> GameFigureDifferences(const std::string& recordedJson, const RunReport& replayed);

}  // namespace halvorn

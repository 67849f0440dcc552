#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Result.h"

namespace halvorn {

// Where the game's content is: the folder asked for on the command line, else ./assets, else the assets
// folder of the source tree the executable was built in (found by walking up from the executable), so
// that a build runs from anywhere inside its checkout. A folder counts when it holds project.json.
Result<std::filesystem::path> FindContentFolder(const std::optional<std::filesystem::path>& asked);

}  // namespace halvorn

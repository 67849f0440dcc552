#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSettings.h"

namespace halvorn {

// Builds the walkable mesh of `geometry` in one piece, writing each step with its time to the
// development log (Info lines under `context`). Bad settings or geometry give an error naming what
// was wrong.
Result<std::unique_ptr<NavMesh>> BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings,
                                              std::string_view context = {});

}  // namespace halvorn

#pragma once

#include <string_view>

#include "engine/content/ProjectSettings.h"

namespace halvorn {

class ContentReport;
class ContentSource;
class TypeRegistry;

// Reads `project.json` (and the scene index it points at) from the source. The sound and music tables are
// keyed by the member names of the registry's "SoundId" and "MusicId" enums. Every problem goes to the
// report; what could be read is kept, the rest keeps its default.
ProjectSettings LoadProjectSettings(const ContentSource& source, const TypeRegistry& registry,
                                    ContentReport& report, std::string_view file = "project.json");

}  // namespace halvorn

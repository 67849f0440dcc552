#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>

#include "engine/content/ContentReport.h"

namespace halvorn {

class ContentSource;
class TypeRegistry;

// Loads all the content as the game would, apart from any game: the project settings and the scene
// index, every data asset and template, and every scene (built and bound, never activated). Each problem
// is in the report, and so is each of `loadedScenes` (the build indices the program loads) that the
// scene index lacks.
ContentReport ValidateContent(const ContentSource& source, const TypeRegistry& registry,
                              std::span<const int> loadedScenes = {});

// `halvorn --validate [DIR]`: prints every problem with file, line, object path, component and field,
// then a summary line; returns the number of problems.
int RunContentValidator(const std::filesystem::path& directory, const TypeRegistry& registry,
                        std::ostream& out, std::span<const int> loadedScenes = {});

}  // namespace halvorn

/*
 * Runs the content through the real loader in a throwaway world and gathers what goes wrong in one
 * report. The settings come first, since the loader and the scene list both use them; the library
 * follows, and the scenes come last because they may refer to its assets and templates. The
 * command-line entry prints the report and returns its count, so 0 means no problems.
 */
#include "engine/assets/ContentValidator.h"
#include "engine/assets/ProjectSettingsLoader.h"

#include <algorithm>
#include <ostream>

#include "engine/assets/ContentLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"

namespace halvorn {

ContentReport ValidateContent(const ContentSource& source, const TypeRegistry& registry,
                              std::span<const int> loadedScenes) {
    ContentReport report;
    ProjectSettings settings = LoadProjectSettings(source, registry, report);
    for (const int buildIndex : loadedScenes) {
        if (settings.SceneFile(buildIndex).empty())
            report.Add(ContentLocation{settings.SceneIndexFile},
                       "build index " + std::to_string(buildIndex) + " has no scene, and the game loads it");
    }
    // Declared after the settings and so destroyed before them, because the template builders it
    // holds keep using them.
    World world;
    ContentLoader loader(world, registry, &settings);
    loader.LoadLibrary(source, report);

    // Scenes in the folder are checked even when the index leaves them out. The index file itself
    // is taken off the list, as it is no scene.
    std::vector<std::string> scenes = source.List("scenes");
    std::erase(scenes, settings.SceneIndexFile);
    for (const std::string& listed : settings.Scenes) {
        // An empty entry is a build index without a scene. A listed file that the folder lacks is
        // added, so that the failed read below reports it.
        if (!listed.empty() && std::find(scenes.begin(), scenes.end(), listed) == scenes.end())
            scenes.push_back(listed);
    }
    for (const std::string& scene : scenes) {
        Result<std::string> text = source.Read(scene);
        if (!text) {
            report.Add(ContentLocation{settings.SceneIndexFile}, text.error());
            continue;
        }
        loader.Stage(ContentFile{scene, std::move(text).value()}, report).Discard();
    }
    return report;
}

int RunContentValidator(const std::filesystem::path& directory, const TypeRegistry& registry,
                        std::ostream& out, std::span<const int> loadedScenes) {
    ContentReport report = ValidateContent(ContentSource::FromDirectory(directory), registry, loadedScenes);
    for (const ContentProblem& problem : report.Problems()) out << problem.ToString() << '\n';
    if (report.Empty()) {
        out << "content in " << directory.string() << ": no problems\n";
    } else {
        out << "content in " << directory.string() << ": "
            << FormatCount(static_cast<int64_t>(report.Count()), "problem", "problems") << '\n';
    }
    return static_cast<int>(report.Count());
}

}  // namespace halvorn

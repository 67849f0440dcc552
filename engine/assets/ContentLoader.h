#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentReport.h"
#include "engine/content/JsonDocument.h"
#include "engine/core/Ref.h"

namespace halvorn {

class ContentSource;
class GameObject;
class TypeRegistry;
class World;
struct ProjectSettings;

// A content file's path (relative to the content folder, "scenes/Base.json") and text.
struct ContentFile {
    std::string Path;
    std::string Text;
};

// A scene that is built and bound but not yet part of the running game: its objects wait, inactive,
// under a holder that survives scene unloads. Activating moves them to the scene root in file order,
// which runs their OnCreate and OnEnable hooks (OnStart waits for the next frame pass, as always).
// Dropping a staged scene that was never activated destroys it without running any hook.
class StagedScene {
public:
    StagedScene() = default;
    StagedScene(World& world, GameObject& holder, std::vector<Ref<GameObject>> roots);
    StagedScene(StagedScene&& other) noexcept;
    StagedScene& operator=(StagedScene&& other) noexcept;
    ~StagedScene();

    std::vector<GameObject*> Activate();
    void Discard();
    bool Empty() const { return _world == nullptr; }

private:
    World* _world = nullptr;
    Ref<GameObject> _holder;
    std::vector<Ref<GameObject>> _roots;
};

// Reads content into a world: data assets into its asset database, templates as ContentTemplates in
// the same database (under "template:<path>"), and scenes as object trees. Nothing here stops at a
// problem or throws: each is added to the report with file, line, object path, component and field, and
// the load goes on so that one run shows everything. The registry and the settings must outlive the world,
// because the templates' builders keep using them.
class ContentLoader {
public:
    static constexpr int MAX_OBJECT_DEPTH = 64;

    ContentLoader(World& world, const TypeRegistry& registry, const ProjectSettings* settings = nullptr);

    // Every data asset (data/...) and template (templates/...) among the files. Assets are made first and
    // filled second, so they may refer to each other and to templates in any order; each template is then
    // built once, apart from the game, to check it.
    void LoadLibrary(const std::vector<ContentFile>& files, ContentReport& report);
    void LoadLibrary(const ContentSource& source, ContentReport& report);

    // Builds and binds a scene file without activating it. Empty when the scene has problems (all of
    // them reported), so that a bad file never replaces a good scene.
    StagedScene Stage(std::string_view file, const JsonDocument& document, ContentReport& report);
    StagedScene Stage(const ContentFile& file, ContentReport& report);

    // Stages and activates a scene next to whatever runs (tests, tools); its roots, or none on a problem.
    std::vector<GameObject*> LoadScene(const ContentFile& file, ContentReport& report);

    // "data/economy/Money.json" -> "economy/Money"; "templates/enemies/Walker.json" -> "enemies/Walker".
    static std::string AssetPathOf(std::string_view file);

private:
    World* _world;
    const TypeRegistry* _registry;
    const ProjectSettings* _settings;
};

}  // namespace halvorn

#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/content/ContentSource.h"
#include "engine/content/JsonDocument.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class TypeRegistry;
class World;
struct ProjectSettings;

// A scene load in progress. Progress runs to 0.9 while the file is read; it stays there while activation
// is held back, and reaches 1 (done) once the scene has replaced the current one. A load that fails (a
// missing or bad file) is done too, so nobody waits for it forever; the current scene stays.
class SceneLoadOperation {
public:
    static constexpr float READY_PROGRESS = 0.9f;

    // While false, the loaded scene waits; set to true to let it replace the current scene at the end of
    // a frame.
    bool AllowSceneActivation = true;

    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    int BuildIndex() const { return _buildIndex; }

private:
    friend class SceneManager;

    int _buildIndex = -1;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    std::shared_ptr<const JsonDocument> _document;
};

// Loads scenes by build index (the project settings' scene table) into one world. A load replaces the
// current scene at the end of a frame: every disable and destroy hook of the old scene runs (that is where
// objects save their state), persistent objects stay, then the new scene's objects are made live together,
// so that all their OnCreate hooks run before any OnStart. A scene file with any problem replaces nothing:
// its report goes to the log and the current scene keeps running.
class SceneManager : public WorldModule {
public:
    SceneManager(World& world, const TypeRegistry& registry, const ProjectSettings& settings,
                 ContentSource source);

    // False, with a log line, for an index without a scene.
    bool LoadScene(int buildIndex);
    // Never null: a refused index gives an operation that is already done and failed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

    // -1 until a scene has been activated.
    int ActiveSceneBuildIndex() const { return _activeBuildIndex; }
    int SceneCount() const;

    void EndOfFrame() override;

private:
    bool IsLoadable(int buildIndex) const;
    void Read(SceneLoadOperation& operation);
    void Activate(SceneLoadOperation& operation);
    void Fail(SceneLoadOperation& operation);

    World* _world;
    const TypeRegistry* _registry;
    const ProjectSettings* _settings;
    ContentSource _source;
    std::deque<std::shared_ptr<SceneLoadOperation>> _queue;
    int _activeBuildIndex = -1;
};

}  // namespace halvorn

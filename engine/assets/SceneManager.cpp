/*
 * Queues scene loads and carries them out at the end of a frame. LoadScene and LoadSceneAsync only
 * check the index and append an operation; EndOfFrame takes the front one through Read, which
 * parses the file, and then Activate, which swaps the world's content. The parsed document stays
 * in the operation between the two steps, so a load that is held back is read once. The world,
 * registry and settings are held by pointer and must outlive the manager.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/ContentLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace halvorn {

SceneManager::SceneManager(World& world, const TypeRegistry& registry, const ProjectSettings& settings,
                           ContentSource source)
    : _world(&world), _registry(&registry), _settings(&settings), _source(std::move(source)) {}

int SceneManager::SceneCount() const {
    return static_cast<int>(_settings->Scenes.size());
}

bool SceneManager::IsLoadable(int buildIndex) const {
    // Relies on SceneFile giving an empty name for an index outside the table as well as for an
    // entry without a file.
    if (!_settings->SceneFile(buildIndex).empty()) return true;
    Log::Error("There is no scene at build index " + std::to_string(buildIndex) + " (the scene table has " +
                   std::to_string(SceneCount()) + " entries); nothing is loaded",
               "SceneManager");
    return false;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!IsLoadable(buildIndex)) return false;
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_buildIndex = buildIndex;
    _queue.push_back(std::move(operation));
    // True means queued: the file has not been opened yet and can still fail in EndOfFrame.
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->_buildIndex = buildIndex;
    if (!IsLoadable(buildIndex)) {
        operation->_done = true;
        operation->_failed = true;
        return operation;
    }
    _queue.push_back(operation);
    return operation;
}

void SceneManager::EndOfFrame() {
    // Loads go in the order asked; one held back holds back the ones behind it. At most one scene
    // replaces the current one per frame, so each new scene gets its first frame.
    while (!_queue.empty()) {
        SceneLoadOperation& operation = *_queue.front();
        if (!operation._document && !operation._failed) Read(operation);
        if (operation._failed) {
            _queue.pop_front();
            // A failed read doesn't use up the frame: with scenes 7 (bad file) and 2 queued, 2 can
            // still activate now.
            continue;
        }
        if (!operation.AllowSceneActivation) return;
        // For LoadScene the queue holds the last reference, so the pop would destroy the operation
        // Activate works on. Popping first also lets hooks queue further loads behind a consistent
        // front.
        std::shared_ptr<SceneLoadOperation> keep = _queue.front();
        _queue.pop_front();
        Activate(operation);
        return;
    }
}

void SceneManager::Read(SceneLoadOperation& operation) {
    std::string file(_settings->SceneFile(operation._buildIndex));
    Result<std::string> text = _source.Read(file);
    if (!text) {
        Log::Error("Scene " + std::to_string(operation._buildIndex) + " was not loaded: " + text.error(),
                   "SceneManager");
        return Fail(operation);
    }
    auto parsed = JsonDocument::Parse(text.value());
    if (!parsed) {
        Log::Error("Scene " + std::to_string(operation._buildIndex) + " was not loaded: " + file +
                       " is not valid JSON: " + parsed.error(),
                   "SceneManager");
        return Fail(operation);
    }
    operation._document = std::move(parsed).value();
    operation._progress = SceneLoadOperation::READY_PROGRESS;
}

void SceneManager::Activate(SceneLoadOperation& operation) {
    std::string file(_settings->SceneFile(operation._buildIndex));
    ContentReport report;
    ContentLoader loader(*_world, *_registry, _settings);
    // Staging comes before UnloadScene, so problems are found while the old scene is still whole.
    StagedScene staged = loader.Stage(file, *operation._document, report);
    operation._document.reset();
    if (!report.Empty()) {
        Log::Error("Scene " + std::to_string(operation._buildIndex) + " (" + file + ") was not loaded: " +
                       FormatCount(static_cast<int64_t>(report.Count()), "problem", "problems") +
                       "; the current scene stays",
                   "SceneManager");
        report.WriteToLog();
        return Fail(operation);
    }
    _world->UnloadScene();
    staged.Activate();
    // Set after both calls, so code they run still reads the previous index.
    _activeBuildIndex = operation._buildIndex;
    operation._progress = 1.0f;
    operation._done = true;
}

void SceneManager::Fail(SceneLoadOperation& operation) {
    // A caller may keep the handle for long; the parsed file need not stay with it.
    operation._document.reset();
    operation._failed = true;
    operation._done = true;
    operation._progress = 1.0f;
}

}  // namespace halvorn

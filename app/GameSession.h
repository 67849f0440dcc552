#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/StartupSceneLoader.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ProjectSettings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsUploader.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/ScriptedAdWrapper.h"
#include "engine/services/ServiceSlot.h"

namespace halvorn {

class SceneManager;

struct GameSessionOptions {
    uint64_t Seed = 1;
    std::filesystem::path ContentFolder;      // the game's assets
    std::filesystem::path SaveDirectory;      // the save store's folder; the event log lives there too
    std::optional<std::string> AnalyticsUrl;  // where the event log is uploaded, if anywhere
};

// One game, as both the window and the headless run play it: the desktop services, the type registry,
// the content and the world with its modules, started from the start-up scene. Members are declared in
// the order that lets the world report to the services while it is torn down.
class GameSession {
public:
    explicit GameSession(const GameSessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    World& GetWorld() { return *_world; }
    const ProjectSettings& Settings() const { return _settings; }
    const ContentSource& Content() const { return _content; }
    TypeRegistry& Registry() { return _registry; }
    // Set once a scene the game needs has not loaded: the game has nothing to play.
    const std::optional<std::string>& Failure() const { return _startup->Failure(); }

    // After every frame: leads the start-up scene on to the world scene, writes upload notes.
    void AfterFrame();
    // Tells the game it is quitting, so that everything saved on quitting is saved; once only, and also
    // done when the session ends.
    void NotifyQuit();

private:
    std::unique_ptr<AnalyticsLog> _analytics;
    std::unique_ptr<AnalyticsUploader> _uploader;
    std::optional<ScopedService<AnalyticsSink>> _useAnalytics;
    DesktopNotificationService _notifications;
    std::optional<ScopedService<NotificationService>> _useNotifications;
    ScriptedAdWrapper _adverts;
    std::optional<ScopedService<AdWrapper>> _useAdverts;

    // The registry, the settings and the content outlive the world: its templates keep using them.
    TypeRegistry _registry;
    ContentSource _content;
    ProjectSettings _settings;
    std::unique_ptr<World> _world;
    std::optional<StartupSceneLoader> _startup;
    bool _quitNotified = false;
};

}  // namespace halvorn

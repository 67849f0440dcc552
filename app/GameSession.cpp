/*
 * Assembles a game in dependency order and takes it down in reverse. The services are installed
 * first, then types are registered, settings read, the world built with its modules, the library
 * loaded, and the start-up scene begun last. One ContentReport gathers what both loading steps
 * have to say and is logged once they are done. After that the owner calls AfterFrame per frame,
 * and quitting is announced at most once.
 */
#include "app/GameSession.h"

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettingsLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/content/ContentReport.h"
#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/save/SaveStore.h"
#include "engine/services/AdCallbackPump.h"
#include "game/RegisterGameTypes.h"
#include "game/services/AdHandler.h"

namespace halvorn {

namespace {

// The desktop has no advert network: every advert asked for is watched to the end, after about as long
// as a real one takes.
constexpr float DESKTOP_ADVERT_SECONDS = 3.0f;

}  // namespace

GameSession::GameSession(const GameSessionOptions& options)
    : _analytics(AnalyticsLog::Open(AnalyticsLog::FileIn(options.SaveDirectory))),
      _notifications(DesktopNotificationService::FileIn(options.SaveDirectory)),
      _content(ContentSource::FromDirectory(options.ContentFolder)) {
    // Uploading needs both an address and an open event log; a failed start leaves _uploader null,
    // which AfterFrame checks for.
    if (options.AnalyticsUrl && _analytics->IsOpen()) {
        auto started = AnalyticsUploader::Start(_analytics->Path(), *options.AnalyticsUrl);
        if (started) {
            _uploader = std::move(started).value();
            // The callback dereferences _uploader, so it is attached only after _uploader is set.
            // It also holds this, which stays valid because a session cannot be copied.
            _analytics->SetOnAppended([this] { _uploader->Notify(); });
        } else {
            Log::Error(started.error() + "; the game goes on without uploading");
        }
    }
    _useAnalytics.emplace(*_analytics);
    _useNotifications.emplace(_notifications);
    _adverts.DefaultAnswer = {
        .Available = true, .Result = RewardedAdResult::Finished, .DelaySeconds = DESKTOP_ADVERT_SECONDS};
    _useAdverts.emplace(_adverts);

    RegisterGameTypes(_registry);
    ContentReport report;
    // The registry is passed in here, so the game's types are registered beforehand; the world
    // below takes its step lengths from the result.
    _settings = LoadProjectSettings(_content, _registry, report);

    _world = std::make_unique<World>(WorldSettings{.Seed = options.Seed,
                                                   .FixedDeltaTime = _settings.FixedStep,
                                                   .MaximumDeltaTime = _settings.MaximumDeltaTime});
    AdHandler::SetServiceSettings(*_world, _settings.Services);
    _world->SetSaveStore(SaveStore::OpenInDirectory(options.SaveDirectory));
    _world->AddModule<PhysicsWorld>(*_world, PhysicsSettingsOf(_settings));
    _world->AddModule<NavModule>(*_world);
    _world->AddModule<AdCallbackPump>(*_world);
    ContentLoader(*_world, _registry, &_settings).LoadLibrary(_content, report);
    report.WriteToLog();
    SceneManager& scenes = _world->AddModule<SceneManager>(*_world, _registry, _settings, _content);
    _startup.emplace(*_world, scenes);
    _startup->Begin();
}

// The quit notice needs a living world, so it comes first. The start-up loader was built on the
// world and its scene manager and therefore goes before them, while the services are still in
// place for whatever the world does as it is destroyed.
GameSession::~GameSession() {
    NotifyQuit();
    _startup.reset();
    _world.reset();
}

void GameSession::AfterFrame() {
    if (_startup) _startup->AfterFrame();
    if (_uploader) _uploader->WriteNotes();
}

void GameSession::NotifyQuit() {
    if (_quitNotified) return;
    // Set before the call, so that a nested call, or the destructor's after the frame loop's, does
    // nothing.
    _quitNotified = true;
    _world->NotifyApplicationQuit();
}

}  // namespace halvorn

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/content/ProjectSettings.h"
#include "engine/core/Ref.h"
#include "game/framework/HalvornSingleton_DontDestroyOnLoad.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class AdWrapper;
class World;
struct AdRevenuePaid;
enum class RewardedAdResult : int32_t;

// The single entry for rewarded videos, living across scene loads. The first handler of a world starts
// the ad wrapper installed at that moment (unless the world's cheats are on) and uses it for the whole
// run.
//
// A request keeps its reward pending; a newer request replaces it. A finished video pays the pending
// reward, and so does one that failed to play (the player asked and waited); a skipped one pays
// nothing. A reward is taken off before it runs, so a reward that asks for another video keeps that
// new request, and each request pays at most once. A request whose video cannot be shown now (wrapper
// not ready, no video) does nothing: no video, no reward, no message, and a late result still pays it.
// A scene without a handler is a mistake of the scene: its requests are written to the development log.
// Rewards run on the main thread, maybe frames later: a requester that passes its own handle has its
// reward skipped once it is gone; one that does not must check that itself.
class AdHandler : public HalvornSingleton_DontDestroyOnLoad<AdHandler> {
public:
    static void ShowRewarded(World& world, std::function<void()> rewardAction,
                             std::optional<Ref<Component>> requester = std::nullopt);

    // The credentials and names of the outside services of `world`, from the project settings. The app
    // sets them once, before the first scene; hands back the ones replaced.
    static ServiceSettings SetServiceSettings(World& world, ServiceSettings settings);

    bool IsSdkInitialized() const { return _isSdkInitialized; }
    bool HasPendingReward() const { return static_cast<bool>(_currentReward); }

    static void Reflect(TypeBuilder<AdHandler>& type);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Request(std::function<void()> rewardAction, std::optional<Ref<Component>> requester);
    void StartWrapper();
    void OnWrapperReady();
    void OnRewardedResult(RewardedAdResult result);
    void OnRevenuePaid(const AdRevenuePaid& paid);
    void PayReward();

    const ServiceSettings& Settings() const;

    AdWrapper* _wrapper = nullptr;
    bool _isSdkInitialized = false;
    std::function<void()> _currentReward;
    // Set when the request named who asked, so that a reward outliving its requester is skipped.
    std::optional<Ref<Component>> _currentRequester;
};

}  // namespace halvorn

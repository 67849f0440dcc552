/*
 * Runs a rewarded video from request to payout. ShowRewarded finds the world's handler, which
 * stores the reward and requester, then either pays at once (cheats on) or has the wrapper show a
 * video, whose result comes back through OnRewardedResult to PayReward. The wrapper is set up from
 * OnCreate, and _isSdkInitialized turns true when it reports ready. The service settings live in a
 * world module and not in the handler, so they can be set before a handler exists.
 */
#include "game/services/AdHandler.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/WorldModule.h"
#include "engine/services/AdWrapper.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/ICheatSwitch.h"
#include "game/framework/WorldState.h"
#include "game/services/AdRevenueReporter.h"

namespace halvorn {

namespace {

struct AdServiceSettings : WorldModule {
    ServiceSettings Settings;
};

}  // namespace

void AdHandler::ShowRewarded(World& world, std::function<void()> rewardAction,
                             std::optional<Ref<Component>> requester) {
    AdHandler* handler = Instance(world);
    if (handler == nullptr) {
        EditorDebug::LogWarning("A rewarded video was asked for, but there is no AdHandler");
        return;
    }
    handler->Request(std::move(rewardAction), std::move(requester));
}

ServiceSettings AdHandler::SetServiceSettings(World& world, ServiceSettings settings) {
    return std::exchange(StateOf<AdServiceSettings>(world).Settings, std::move(settings));
}

const ServiceSettings& AdHandler::Settings() const {
    return StateOf<AdServiceSettings>(GetWorld()).Settings;
}

void AdHandler::Reflect(TypeBuilder<AdHandler>&) {}

void AdHandler::OnCreate() {
    HalvornSingleton_DontDestroyOnLoad::OnCreate();
    // A duplicate must not subscribe, or results would reach two handlers. With cheats on no
    // wrapper is needed, since Request pays directly.
    if (!IsTheInstance() || ICheatSwitch::IsCheatsActiveIn(GetWorld())) return;
    StartWrapper();
}

void AdHandler::OnDestroy() {
    // Null when no wrapper was started, because of cheats, a duplicate or missing settings; there
    // is then nothing to unsubscribe.
    if (_wrapper == nullptr) return;
    _wrapper->OnReady.Unsubscribe(this, &AdHandler::OnWrapperReady);
    _wrapper->OnRewardedResult.Unsubscribe(this, &AdHandler::OnRewardedResult);
    _wrapper->OnRevenuePaid.Unsubscribe(this, &AdHandler::OnRevenuePaid);
    _wrapper = nullptr;
}

void AdHandler::StartWrapper() {
    // The messages name the missing setting only: the values are credentials.
    AdConfiguration configuration = AdConfiguration::FromSettings(Settings());
    if (configuration.SdkKey.empty() || configuration.RewardedAdUnitIds.empty()) {
        EditorDebug::LogWarning(
            configuration.SdkKey.empty()
                ? "AdHandler: the service settings have no sdkKey; no adverts this run"
                : "AdHandler: the service settings have no adUnitIds; no adverts this run",
            &GetGameObject());
        return;
    }
    _wrapper = &AdWrappers::Get();
    // Subscribing comes before Initialize, so a ready signal raised during that call is not
    // missed.
    _wrapper->OnReady.Subscribe(this, &AdHandler::OnWrapperReady);
    _wrapper->OnRewardedResult.Subscribe(this, &AdHandler::OnRewardedResult);
    _wrapper->OnRevenuePaid.Subscribe(this, &AdHandler::OnRevenuePaid);
    _wrapper->Initialize(std::move(configuration));
}

void AdHandler::Request(std::function<void()> rewardAction, std::optional<Ref<Component>> requester) {
    // Stored before a video is shown, so a result arriving during ShowRewarded already finds its
    // reward.
    _currentReward = std::move(rewardAction);
    _currentRequester = std::move(requester);
    if (ICheatSwitch::IsCheatsActiveIn(GetWorld())) {
        PayReward();
        return;
    }
    // The flag is tested first, as _wrapper is null until StartWrapper sets it.
    if (_isSdkInitialized && _wrapper->IsRewardedAvailable()) _wrapper->ShowRewarded();
}

void AdHandler::OnWrapperReady() {
    _isSdkInitialized = true;
}

void AdHandler::OnRewardedResult(RewardedAdResult result) {
    if (result == RewardedAdResult::Finished || result == RewardedAdResult::Failed) PayReward();
}

void AdHandler::OnRevenuePaid(const AdRevenuePaid& paid) {
    AdRevenueReporter::Report(paid, Settings().PlatformName);
}

void AdHandler::PayReward() {
    if (!_currentReward) {
        EditorDebug::Log("REWARDED_RESULT REWARD WAS NULL", &GetGameObject());
        return;
    }
    std::function<void()> reward = std::exchange(_currentReward, nullptr);
    const std::optional<Ref<Component>> requester = std::exchange(_currentRequester, std::nullopt);
    // Without a named requester the reward runs unchecked. If a named one is gone, the reward is
    // dropped for good, having already been taken off.
    if (requester) {
        const Component* target = requester->Get();
        if (target == nullptr || target->IsDestroyed() || target->GetGameObject().IsDestroyed()) return;
    }
    reward();
}

}  // namespace halvorn

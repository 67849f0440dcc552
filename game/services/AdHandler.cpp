#include "game/services/AdHandler.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/AdWrapper.h"
#include "game/devtools/CheatSwitch.h"
#include "game/framework/EditorDebug.h"
#include "game/services/AdRevenueReporter.h"

namespace halvorn {

void AdHandler::ShowRewarded(std::function<void()> rewardAction, std::optional<Ref<Component>> requester) {
    AdHandler* handler = Instance();
    if (handler == nullptr) {
        EditorDebug::LogWarning("A rewarded video was asked for, but there is no AdHandler");
        return;
    }
    handler->Request(std::move(rewardAction), std::move(requester));
}

ServiceSettings AdHandler::SetServiceSettings(ServiceSettings settings) {
    return std::exchange(_serviceSettings, std::move(settings));
}

void AdHandler::Reflect(TypeBuilder<AdHandler>&) {}

void AdHandler::OnCreate() {
    HalvornSingleton_DontDestroyOnLoad::OnCreate();
    if (!IsTheInstance() || CheatSwitch::IsCheatsActive()) return;
    StartWrapper();
}

void AdHandler::OnDestroy() {
    if (_wrapper == nullptr) return;
    _wrapper->OnReady.Unsubscribe(this, &AdHandler::OnWrapperReady);
    _wrapper->OnRewardedResult.Unsubscribe(this, &AdHandler::OnRewardedResult);
    _wrapper->OnRevenuePaid.Unsubscribe(this, &AdHandler::OnRevenuePaid);
    _wrapper = nullptr;
}

void AdHandler::StartWrapper() {
    // The messages name the missing setting only: the values are credentials.
    AdConfiguration configuration = AdConfiguration::FromSettings(_serviceSettings);
    if (configuration.SdkKey.empty() || configuration.RewardedAdUnitIds.empty()) {
        EditorDebug::LogWarning(
            configuration.SdkKey.empty()
                ? "AdHandler: the service settings have no sdkKey; no adverts this run"
                : "AdHandler: the service settings have no adUnitIds; no adverts this run",
            &GetGameObject());
        return;
    }
    _wrapper = &AdWrappers::Get();
    _wrapper->OnReady.Subscribe(this, &AdHandler::OnWrapperReady);
    _wrapper->OnRewardedResult.Subscribe(this, &AdHandler::OnRewardedResult);
    _wrapper->OnRevenuePaid.Subscribe(this, &AdHandler::OnRevenuePaid);
    _wrapper->Initialize(std::move(configuration));
}

void AdHandler::Request(std::function<void()> rewardAction, std::optional<Ref<Component>> requester) {
    _currentReward = std::move(rewardAction);
    _currentRequester = std::move(requester);
    if (CheatSwitch::IsCheatsActive()) {
        PayReward();
        return;
    }
    if (_isSdkInitialized && _wrapper->IsRewardedAvailable()) _wrapper->ShowRewarded();
}

void AdHandler::OnWrapperReady() {
    _isSdkInitialized = true;
}

void AdHandler::OnRewardedResult(RewardedAdResult result) {
    if (result == RewardedAdResult::Finished || result == RewardedAdResult::Failed) PayReward();
}

void AdHandler::OnRevenuePaid(const AdRevenuePaid& paid) {
    AdRevenueReporter::Report(paid, _serviceSettings.PlatformName);
}

void AdHandler::PayReward() {
    if (!_currentReward) {
        EditorDebug::Log("REWARDED_RESULT REWARD WAS NULL", &GetGameObject());
        return;
    }
    std::function<void()> reward = std::exchange(_currentReward, nullptr);
    const std::optional<Ref<Component>> requester = std::exchange(_currentRequester, std::nullopt);
    if (requester) {
        const Component* target = requester->Get();
        if (target == nullptr || target->IsDestroyed() || target->GetGameObject().IsDestroyed()) return;
    }
    reward();
}

}  // namespace halvorn

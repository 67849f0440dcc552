/*
 * Ties presses on the Button beside it to a rewarded video. OnCreate keeps a handle to that
 * button, and OnEnable and OnDisable subscribe and unsubscribe through it, so presses count only
 * while the component is enabled. A press passes AdHandler a callback that leads back to Rewarded,
 * where the listeners of OnSuccessful are told.
 */
#include "game/services/RewardedAdButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"
#include "game/services/AdHandler.h"
#include "game/services/AnalyticsEvents.h"

namespace halvorn {

void RewardedAdButton::OnCreate() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) {
        EditorDebug::LogError("Button not found", &GetGameObject());
        return;
    }
    _button = button->Handle<Button>();
    if (QuarrowEvent && CurrentLevelIndex == nullptr) {
        EditorDebug::LogWarning("RewardedAdButton has no CurrentLevelIndex; its events report level 0",
                                &GetGameObject());
    }
}

void RewardedAdButton::OnEnable() {
    // If OnCreate found no Button the handle is empty, and enabling or disabling does nothing.
    if (Button* button = _button.Get()) button->Clicked.Subscribe(this, &RewardedAdButton::Clicked);
}

void RewardedAdButton::OnDisable() {
    if (Button* button = _button.Get()) button->Clicked.Unsubscribe(this, &RewardedAdButton::Clicked);
}

void RewardedAdButton::Clicked() {
    if (QuarrowEvent) AnalyticsEvents::RewardedTapped(EventText, LevelIndex());
    // A raw this in the callback would dangle if the button were destroyed while the video runs.
    // The Ref gives null instead.
    Ref<RewardedAdButton> self = Handle<RewardedAdButton>();
    AdHandler::ShowRewarded(
        GetWorld(),
        [self] {
            if (RewardedAdButton* button = self.Get()) button->Rewarded();
        },
        self);
}

void RewardedAdButton::Rewarded() {
    if (QuarrowEvent) AnalyticsEvents::RewardedCompleted(EventText, LevelIndex());
    OnSuccessful.Invoke();
    // Closing comes last, so the OnSuccessful listeners are called before this step deactivates
    // the object.
    if (CloseAfterReward) GetGameObject().SetActive(false);
}

int32_t RewardedAdButton::LevelIndex() const {
    return CurrentLevelIndex != nullptr ? CurrentLevelIndex->Value() : 0;
}

void RewardedAdButton::Reflect(TypeBuilder<RewardedAdButton>& builder) {
    builder.Field("CloseAfterReward", &RewardedAdButton::CloseAfterReward)
        .Field("OnSuccessful", &RewardedAdButton::OnSuccessful)
        .Field("QuarrowEvent", &RewardedAdButton::QuarrowEvent)
        .Field("EventText", &RewardedAdButton::EventText)
        .Field("CurrentLevelIndex", &RewardedAdButton::CurrentLevelIndex);
}

}  // namespace halvorn

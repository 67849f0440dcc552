/*
 * Brings up the social SDK from the one surviving instance and ties the time scale to its
 * visibility callback. OnStart activates at once when the SDK is already up; otherwise activation
 * waits for OnInitialized.
 */
#include "game/services/SDKInitialize.h"

#include "engine/services/SocialSdk.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void SDKInitialize::OnStart() {
    if (!IsTheInstance()) return;
    SocialSdk& sdk = Social::Get();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    const Ref<SDKInitialize> self = Handle<SDKInitialize>();
    // Both callbacks can arrive late. The second test also turns away an owner that still resolves
    // but is already marked destroyed.
    auto alive = [self]() -> SDKInitialize* {
        SDKInitialize* owner = self.Get();
        return owner != nullptr && !owner->IsDestroyed() ? owner : nullptr;
    };
    sdk.Initialize(
        [alive] {
            if (SDKInitialize* owner = alive()) owner->OnInitialized();
        },
        [alive](bool shown) {
            if (SDKInitialize* owner = alive()) owner->OnVisibilityChanged(shown);
        });
}

void SDKInitialize::OnInitialized() {
    SocialSdk& sdk = Social::Get();
    // The callback carries no result, so success is read from the SDK.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    EditorDebug::LogError("The social SDK failed to initialise", &GetGameObject());
}

void SDKInitialize::OnVisibilityChanged(bool shown) {
    GetWorld().GetTime().SetTimeScale(shown ? 1.0f : 0.0f);
}

}  // namespace halvorn

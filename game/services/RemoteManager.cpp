/*
 * Fills the world's tuning from the remote configuration and lets a developer cheat override the
 * player's damage in it. OnCreate reads the tuning and sets the remote factor aside; after
 * OnEnable has subscribed, each change of the cheat picks between the cheat factor and the one set
 * aside. The static typed reads go past the tuning and its range checks.
 */
#include "game/services/RemoteManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/services/RemoteConfig.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/WorldState.h"

namespace halvorn {

RemoteTuning& RemoteManager::Of(World& world) {
    return StateOf<RemoteTuning>(world);
}

float RemoteManager::GetFloatWithKey(std::string_view key, float defaultValue) {
    return RemoteConfig::Current().GetFloat(key, defaultValue);
}

int32_t RemoteManager::GetIntWithKey(std::string_view key, int32_t defaultValue) {
    return RemoteConfig::Current().GetInt(key, defaultValue);
}

bool RemoteManager::GetBoolWithKey(std::string_view key, bool defaultValue) {
    return RemoteConfig::Current().GetBool(key, defaultValue);
}

void RemoteManager::Reflect(TypeBuilder<RemoteManager>& type) {
    type.Field("DamageMultiplyCheat", &RemoteManager::DamageMultiplyCheat);
}

void RemoteManager::OnCreate() {
    HalvornSingleton_DontDestroyOnLoad::OnCreate();
    if (!IsTheInstance()) return;
    RemoteTuning& tuning = Of(GetWorld());
    tuning.Read(RemoteConfig::Current(), &GetGameObject());
    // Taken after Read has checked it: a remote 500 lies outside 0.05..100, so 1 is what comes
    // back when the cheat ends.
    _remotePlayerDamageMultiplier = tuning.PlayerDamageMultiplier;
    if (DamageMultiplyCheat == nullptr) {
        EditorDebug::LogWarning("RemoteManager has no DamageMultiplyCheat; the damage cheat cannot be used",
                                &GetGameObject());
        return;
    }
    DamageMultiplyCheat->SetValue(false);
}

void RemoteManager::OnEnable() {
#if HALVORN_DEV_FEATURES
    if (!IsTheInstance() || DamageMultiplyCheat == nullptr) return;
    DamageMultiplyCheat->OnValueChanged.Subscribe(this, &RemoteManager::OnDamageCheatChanged);
    // Remembered so that OnDisable unsubscribes from this same reference even if the field has
    // changed since, and does nothing when no subscription was made.
    _listeningTo = DamageMultiplyCheat;
#endif
}

void RemoteManager::OnDisable() {
    if (_listeningTo == nullptr) return;
    _listeningTo->OnValueChanged.Unsubscribe(this, &RemoteManager::OnDamageCheatChanged);
    _listeningTo = nullptr;
}

void RemoteManager::OnDamageCheatChanged() {
    Of(GetWorld()).PlayerDamageMultiplier =
        _listeningTo->Value() ? CHEAT_DAMAGE_MULTIPLIER : _remotePlayerDamageMultiplier;
}

}  // namespace halvorn

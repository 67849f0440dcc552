/*
 * Adds the player's own rules to HealthBase: regeneration inside the base, a maximum taken from an
 * upgrade, immortality by power-up or cheat, and the effects of damage and death. OnEnable
 * subscribes to health, upgrade and, in developer builds, cheat changes; OnDisable undoes this.
 * Level changes lead to UpdateMaxHealth, health changes to CheckHealthBarActive. Whether the
 * player is outside decides both regeneration and the closing of the bar.
 */
#include "game/player/PlayerHealth.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/framework/SoundIds.h"
#include "game/player/RagdollController.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void PlayerHealth::OnEnable() {
    // Listening before the base refills the health, so that coming back to life inside the base closes the
    // bar.
    OnHealthChanged.Subscribe(this, &PlayerHealth::CheckHealthBarActive);
    HealthBase::OnEnable();
    if (HealthUpgrade != nullptr) {
        HealthUpgrade->OnLevelChanged.Subscribe(this, &PlayerHealth::UpdateMaxHealth);
        // The listened object is remembered, so OnDisable unsubscribes from that very one even if
        // the field has been pointed elsewhere meanwhile.
        _listenedUpgrade = HealthUpgrade;
    }
#if HALVORN_DEV_FEATURES
    if (PlayerImmortalCheatRef != nullptr) {
        PlayerImmortalCheatRef->OnValueChanged.Subscribe(this, &PlayerHealth::OnImmortalCheatChanged);
        _listenedCheat = PlayerImmortalCheatRef;
    }
#endif
}

void PlayerHealth::OnDisable() {
    OnHealthChanged.Unsubscribe(this, &PlayerHealth::CheckHealthBarActive);
    if (_listenedUpgrade != nullptr) {
        _listenedUpgrade->OnLevelChanged.Unsubscribe(this, &PlayerHealth::UpdateMaxHealth);
        _listenedUpgrade = nullptr;
    }
    if (_listenedCheat != nullptr) {
        _listenedCheat->OnValueChanged.Unsubscribe(this, &PlayerHealth::OnImmortalCheatChanged);
        _listenedCheat = nullptr;
    }
}

void PlayerHealth::OnStart() {
    // Read here for OnDied, which reports a failed dungeon or a failed level by it.
    _isPlayerInDungeon = GetWorld().Save().GetBool(IS_PLAYER_IN_DUNGEON, false);
    // Every run starts mortal, whatever a developer left switched on in the last one.
    if (PlayerImmortalCheatRef != nullptr) PlayerImmortalCheatRef->SetValue(false);
    if (HealthUpgrade == nullptr)
        Log::Warning(
            "PlayerHealth has no HealthUpgrade; the maximum health stays at " + FormatGeneral(MaxHealth),
            GetGameObject().Name());
    if (IsOutSide == nullptr)
        Log::Warning("PlayerHealth has no IsOutSide; the player counts as inside the base",
                     GetGameObject().Name());
    // The first maximum is set here; later ones follow the upgrade's level changes.
    UpdateMaxHealth();
}

void PlayerHealth::OnUpdate() {
    if (IsOutsideTheBase()) return;
    // An immortal player at 0 still regains health: the power-up and the cheat keep it standing.
    if ((CurrentHealth() <= 0.0f && !Immortal) || CurrentHealth() >= MaxHealth) return;
    // Time gathers only while health is missing inside the base. The early returns above keep what
    // has gathered, so the wait resumes rather than starting over.
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    if (_elapsedTime < IncreaseHealthTime) return;
    // Clamped so the last step cannot overshoot: with a maximum of 100 and a step of 5, 98 becomes
    // 100 and not 103.
    SetHealth(Mathf::Clamp(CurrentHealth() + IncreaseHealthValue, 0.0f, MaxHealth));
    // Any time beyond the interval is dropped, which limits regeneration to one step a frame.
    _elapsedTime = 0.0f;
}

void PlayerHealth::SetCharacterImmortal(bool immortal) {
    // While the cheat is on, the end of a power-up must not make the player mortal again.
    if (IsCheatImmortal()) return;
    Immortal = immortal;
}

void PlayerHealth::CheckHealthBarActive(int32_t) {
    // A refill made by UpdateMaxHealth also ends at full health, but it is no recovery and must
    // not close the bar.
    if (_isSettingMaximum || CurrentHealth() < MaxHealth || IsOutsideTheBase()) return;
    if (CloseHealthBar != nullptr) CloseHealthBar->Raise();
}

void PlayerHealth::OnTakeDamage(Vector3) {
    Haptics::Of(GetWorld()).Trigger(HapticTypes::MediumImpact);
}

void PlayerHealth::OnDied(float force, Vector3 direction) {
    if (_isPlayerInDungeon) {
        AnalyticsEvents::DungeonFailed(BaseLevel());
    } else {
        AnalyticsEvents::LevelFailed(BaseLevel());
    }
    RagdollController* ragdoll = Ragdoll.Get();
    if (ragdoll == nullptr) {
        Log::Warning("PlayerHealth has no Ragdoll; the player dies standing", GetGameObject().Name());
    } else {
        ragdoll->SetRagdoll(true);
    }
    AudioManager::Play(SoundId::PlayerDeath);
    // Checked again only here, so that the death sound plays with or without a ragdoll.
    if (ragdoll == nullptr) return;
    // Replaces the vertical part whatever the hit's direction was; the parameter is a copy, so the
    // caller's vector is untouched. With force 10 and a multiplier of 2 the head then gets the
    // direction times 20.
    direction.y = DEATH_PUSH_HEIGHT;
    ragdoll->AddForce(RagdollController::BoneName::Head, direction * (force * OnDeadForceMultiplier),
                      ForceMode::Impulse);
}

void PlayerHealth::UpdateMaxHealth() {
    if (HealthUpgrade == nullptr) return;
    // The remote multiplier scales the upgrade's value: 1.5 times 200 gives a maximum of 300.
    MaxHealth = static_cast<float>(RemoteManager::Of(GetWorld()).PlayerHealthMultiplier *
                                   HealthUpgrade->CurrentValue());
    // The flag must enclose the refill, because CheckHealthBarActive reads it when the change is
    // reported.
    _isSettingMaximum = true;
    SetMaxToHealth();
    _isSettingMaximum = false;
}

void PlayerHealth::OnImmortalCheatChanged() {
    // Follows the cheat both ways, so switching it off also ends immortality granted by a
    // power-up.
    if (_listenedCheat != nullptr) Immortal = _listenedCheat->Value();
}

bool PlayerHealth::IsCheatImmortal() const {
#if HALVORN_DEV_FEATURES
    return PlayerImmortalCheatRef != nullptr && PlayerImmortalCheatRef->Value();
#else
    return false;
#endif
}

bool PlayerHealth::IsOutsideTheBase() const {
    // Without the reference the player counts as inside, so health regenerates everywhere.
    return IsOutSide != nullptr && IsOutSide->Value();
}

int32_t PlayerHealth::BaseLevel() const {
    return CurrentBaseLevel != nullptr ? CurrentBaseLevel->Value() : 0;
}

void PlayerHealth::Reflect(TypeBuilder<PlayerHealth>& builder) {
    // The ragdoll is registered as "RagdollController", unlike its member name Ragdoll; the other
    // names match.
    builder.Base<HealthBase>()
        .Field("RagdollController", &PlayerHealth::Ragdoll)
        .Field("OnDeadForceMultiplier", &PlayerHealth::OnDeadForceMultiplier)
        .Field("IncreaseHealthTime", &PlayerHealth::IncreaseHealthTime)
        .Field("IncreaseHealthValue", &PlayerHealth::IncreaseHealthValue)
        .Field("CloseHealthBar", &PlayerHealth::CloseHealthBar)
        .Field("IsOutSide", &PlayerHealth::IsOutSide)
        .Field("CurrentBaseLevel", &PlayerHealth::CurrentBaseLevel)
        .Field("HealthUpgrade", &PlayerHealth::HealthUpgrade)
        .Field("PlayerImmortalCheatRef", &PlayerHealth::PlayerImmortalCheatRef)
        .Operation("SetCharacterImmortal", &PlayerHealth::SetCharacterImmortal);
}

}  // namespace halvorn

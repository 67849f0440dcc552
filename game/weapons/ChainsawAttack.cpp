#include "game/weapons/ChainsawAttack.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/IHittable.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void ChainsawAttack::Reflect(TypeBuilder<ChainsawAttack>& builder) {
    builder.Base<ContactAttack>().Field("OnAttackStarted", &ChainsawAttack::OnAttackStarted);
}

void ChainsawAttack::OnEnable() {
    // Without a listener nobody hears the loop; a saw enabled in a scene being built must not start it.
    if (!AudioManager::HasListener()) return;
    AudioManager::PlayMusic(MusicId::Wpn13ChainsawLoop);
    _isLoopPlaying = true;
}

void ChainsawAttack::OnDisable() {
    Hittables.Clear();
    if (!_isLoopPlaying) return;
    // Only the saw's own loop: other music (the outdoor tune) may have started on top of it.
    AudioManager::StopMusic(MusicId::Wpn13ChainsawLoop);
    _isLoopPlaying = false;
}

void ChainsawAttack::OnUpdate() {
    _soundTimer += GetWorld().GetTime().DeltaTime();
}

void ChainsawAttack::StartAttack() {
    if (Hittables.Empty()) return;
    if (_soundTimer > SOUND_TIMER_MAX) {
        AudioManager::Play(SoundId::Wpn13Chainsaw);
        _soundTimer = 0.0f;
    }
    const Collider* body = PlayerBody();
    Hittables.ForEachAlive([&](IHittable& target, const Collider& touching) {
        const Vector3 at = touching.GetTransform().Position();
        Strike(target, body != nullptr ? body->ClosestPoint(at) : at, DamageType::None);
        OnAttackStarted.Invoke();
    });
}

void ChainsawAttack::OnContactEnter(Collider& other) {
    IHittable* target = HittableOf(other);
    if (target == nullptr) return;
    Strike(*target, other.ClosestPoint(PlayerPosition()), DamageType::None);
    OnAttackStarted.Invoke();
    Hittables.Add(*target, other);
}

void ChainsawAttack::OnContactExit(Collider& other) {
    if (IsOnAttackLayer(other)) Hittables.RemoveOne(other);
}

}  // namespace halvorn

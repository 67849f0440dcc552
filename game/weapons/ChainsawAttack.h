#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/weapons/ContactAttack.h"
#include "game/weapons/ContactHittables.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;

// The chainsaw: a blow on first touch, then one to everything still touching at every attack its fire
// controller asks for. Its idle loop plays while it is held; the cutting sound at most once a second.
class ChainsawAttack : public ContactAttack {
public:
    static constexpr float SOUND_TIMER_MAX = 1.0f;  // seconds

    ContactHittables Hittables;
    ResponseList OnAttackStarted;

    static void Reflect(TypeBuilder<ChainsawAttack>& builder);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartAttack() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

private:
    float _soundTimer = 0.0f;
    bool _isLoopPlaying = false;
};

}  // namespace halvorn

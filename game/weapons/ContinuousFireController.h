#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/FireControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ContinuousAttack;

// Keeps the flame burning, and its roar playing, on every frame the weapon can shoot, and puts both out
// on the first frame it cannot.
class ContinuousFireController : public FireControllerCore {
public:
    Ref<halvorn::ContinuousAttack> ContinuousAttack;

    static void Reflect(TypeBuilder<ContinuousFireController>& builder);

    // A weapon put away must not leave its roar behind.
    void OnDisable() override;

protected:
    bool CanShoot() override;
    void Fire() override;

private:
    void StopMusic();

    // The mixer plays one track and cannot be asked which; this controller only stops the roar it started.
    bool _isMusicPlaying = false;
};

}  // namespace halvorn

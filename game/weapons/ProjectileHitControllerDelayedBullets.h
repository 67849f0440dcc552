#pragma once

#include "game/weapons/ProjectileHitController.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A projectile that waits on the weapon while it is drawn or charged (the arrow, the charge ball) and
// flies only once released. Its ray starts where it is released, not where the draw began: the player
// carries it in the meantime, and a ray from the old place would strike what is behind the player.
class ProjectileHitControllerDelayedBullets : public ProjectileHitController {
public:
    bool StartScaleIsZero = false;

    static void Reflect(TypeBuilder<ProjectileHitControllerDelayedBullets>& builder);

    void OnEnable() override;
    void OnDisable() override;
    void SetActive(bool flag);
    bool IsReleased() const { return _isActive; }

protected:
    bool IsFlying() const override { return _isActive; }

private:
    void HideIfGrowing();

    bool _isActive = false;
};

}  // namespace halvorn

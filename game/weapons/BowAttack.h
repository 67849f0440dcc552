#pragma once

#include "game/weapons/ChargingAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The crossbow: draws for one fire interval with an arrow riding on the bow, pulled back to MovePosZ,
// then looses it along the aim, or puts it back when the target was lost during the draw.
class BowAttack : public ChargingAttackCore {
public:
    // The string's tension, the bow mesh's first blend shape: 100 relaxed, 0 fully drawn.
    static constexpr float RELAXED = 100.0f;
    static constexpr float DRAWN = 0.0f;

    float MovePosZ = 0.0f;

    static void Reflect(TypeBuilder<BowAttack>& builder);

    void StartAttack() override;
    float StringTension() const { return _stringTension; }

protected:
    void ResetPose() override { _stringTension = RELAXED; }

private:
    void TakeArrow(WeaponSo& data);
    void Loose(WeaponSo& data);

    float _stringTension = RELAXED;
};

}  // namespace halvorn

#pragma once

#include "engine/core/Math.h"
#include "game/player/LoopTweener.h"

namespace halvorn {

// A decoration that travels by MoveVector (local) and back, forever: wait WaitAfterComeBack, travel out
// within TravelTime, wait WaitAfterEnd, travel back to where it was created.
class LoopMovement : public LoopTweener {
public:
    Vector3 MoveVector;

    static void Reflect(TypeBuilder<LoopMovement>& builder);

    void OnCreate() override;

protected:
    void BeginLoop() override;

private:
    Vector3 _beginPosition;
};

}  // namespace halvorn

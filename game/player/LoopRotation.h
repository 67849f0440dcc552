#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/reflect/ResponseList.h"
#include "game/player/LoopTweener.h"

namespace halvorn {

enum class LoopRotationAxis : int32_t { X = 0, Y = 1, Z = 2 };

// A decoration that swings about one world axis between BeginAngle and EndAngle (degrees), forever.
// When its start delay is over it snaps to the begin angle, waits WaitAfterComeBack once, then loops:
// OnStartTween, turn to the end angle within TravelTime, wait WaitAfterEnd, turn back, OnCompleteTween.
// The other two angles stay as they were when the loop began. Each turn takes the shortest way.
class LoopRotation : public LoopTweener {
public:
    LoopRotationAxis RotationAxis = LoopRotationAxis::Y;
    float BeginAngle = 0.0f;
    float EndAngle = 0.0f;
    ResponseList OnStartTween;
    ResponseList OnCompleteTween;

    static void Reflect(TypeBuilder<LoopRotation>& builder);

protected:
    void BeginLoop() override;

private:
    Vector3 WithAxisAngle(Vector3 angles, float degrees) const;
};

}  // namespace halvorn

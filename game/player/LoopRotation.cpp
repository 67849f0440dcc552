/*
 * Fills the endless sequence of LoopTweener with a turn to one angle and a turn back, with a
 * response list invoked at either end of the round.
 */
#include "game/player/LoopRotation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

Vector3 LoopRotation::WithAxisAngle(Vector3 angles, float degrees) const {
    switch (RotationAxis) {
        case LoopRotationAxis::X:
            angles.x = degrees;
            break;
        case LoopRotationAxis::Y:
            angles.y = degrees;
            break;
        case LoopRotationAxis::Z:
            angles.z = degrees;
            break;
    }
    return angles;
}

void LoopRotation::BeginLoop() {
    TweenManager& tweens = GetWorld().Tweens();
    Transform& node = GetTransform();
    // Read once, so both ends share the other two angles. With a present rotation of (10, 50, 0),
    // axis Y, BeginAngle -30 and EndAngle 30, the node swings between (10, -30, 0) and (10, 30,
    // 0).
    const Vector3 present = node.EulerAngles();
    const Vector3 begin = WithAxisAngle(present, BeginAngle);
    const Vector3 end = WithAxisAngle(present, EndAngle);
    // The sequence only turns to the end first, so the node must already stand at the begin angle.
    node.SetEulerAngles(begin);
    CreateLoop()
        .AppendCallback([this] { OnStartTween.Invoke(); })
        .Append(NodeTweens::Rotate(tweens, node, end, TravelTime).SetEase(TravelCurve))
        .AppendInterval(WaitAfterEnd)
        .Append(NodeTweens::Rotate(tweens, node, begin, TravelTime).SetEase(ComeBackCurve))
        .AppendCallback([this] { OnCompleteTween.Invoke(); })
        .SetDelay(WaitAfterComeBack);
}

void LoopRotation::Reflect(TypeBuilder<LoopRotation>& builder) {
    builder.Base<LoopTweener>()
        .Field("RotationAxis", &LoopRotation::RotationAxis)
        .Field("BeginAngle", &LoopRotation::BeginAngle)
        .Field("EndAngle", &LoopRotation::EndAngle)
        .Field("OnStartTween", &LoopRotation::OnStartTween)
        .Field("OnCompleteTween", &LoopRotation::OnCompleteTween);
}

}  // namespace halvorn

/*
 * Fills the endless sequence of LoopTweener with a move out and a move back.
 */
#include "game/player/LoopMovement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void LoopMovement::OnCreate() {
    // Both moves aim at positions worked out from this one, so rounds do not drift: from (1, 0, 0)
    // with MoveVector (0, 2, 0) the node goes to (1, 2, 0) and back to (1, 0, 0).
    _beginPosition = GetTransform().LocalPosition();
}

void LoopMovement::BeginLoop() {
    TweenManager& tweens = GetWorld().Tweens();
    Transform& node = GetTransform();
    CreateLoop()
        .AppendInterval(WaitAfterComeBack)
        .Append(
            NodeTweens::LocalMove(tweens, node, _beginPosition + MoveVector, TravelTime).SetEase(TravelCurve))
        .AppendInterval(WaitAfterEnd)
        .Append(NodeTweens::LocalMove(tweens, node, _beginPosition, TravelTime).SetEase(ComeBackCurve));
}

void LoopMovement::Reflect(TypeBuilder<LoopMovement>& builder) {
    builder.Base<LoopTweener>().Field("MoveVector", &LoopMovement::MoveVector);
}

}  // namespace halvorn

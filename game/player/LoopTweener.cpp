/*
 * Gives the looping decorations their shared start: OnStart schedules BeginLoop, and the
 * subclass's BeginLoop calls CreateLoop and appends its steps to the sequence it gets.
 */
#include "game/player/LoopTweener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void LoopTweener::OnStart() {
    World& world = GetWorld();
    // Without RandomDelay the loop still starts through the delayed call, with a delay of 0, so
    // there is one path into BeginLoop.
    const float delay = RandomDelay ? world.GetRandom().Range(MinDelay, MaxDelay) : 0.0f;
    // Targeted at this component, like the loop, so that neither calls into it once it is gone.
    _startDelay =
        world.Tweens().DelayedCall(delay, [this] { BeginLoop(); }).SetTarget(static_cast<Component*>(this));
}

Sequence LoopTweener::CreateLoop() {
    Sequence loop = GetWorld().Tweens().CreateSequence();
    // A loop count of -1 repeats without end; only the target ties the sequence's life to this
    // component.
    loop.SetLoops(-1).SetTarget(static_cast<Component*>(this));
    return loop;
}

void LoopTweener::Reflect(TypeBuilder<LoopTweener>& builder) {
    builder.Field("TravelTime", &LoopTweener::TravelTime)
        .Field("WaitAfterEnd", &LoopTweener::WaitAfterEnd)
        .Field("WaitAfterComeBack", &LoopTweener::WaitAfterComeBack)
        .Field("RandomDelay", &LoopTweener::RandomDelay)
        .Field("MinDelay", &LoopTweener::MinDelay)
        .Field("MaxDelay", &LoopTweener::MaxDelay)
        .Field("TravelCurve", &LoopTweener::TravelCurve)
        .Field("ComeBackCurve", &LoopTweener::ComeBackCurve);
}

}  // namespace halvorn

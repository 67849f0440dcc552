#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Sequence;

// The base of the level decorations that go to and fro forever (a barrier that swings, a crate that
// bobs). On its first frame it waits a random time of game time, so that a row of identical props does
// not move in step, then builds its loop. The loop keeps running while the object is inactive, as every
// tween does, and dies with this component.
class LoopTweener : public Component {
public:
    float TravelTime = 1.0f;
    float WaitAfterEnd = 0.0f;
    float WaitAfterComeBack = 0.0f;
    bool RandomDelay = true;
    float MinDelay = 0.2f;
    float MaxDelay = 1.0f;
    Ease TravelCurve = Ease::Linear;
    Ease ComeBackCurve = Ease::Linear;

    static void Reflect(TypeBuilder<LoopTweener>& builder);

    // The start delay is still running.
    bool IsWaitingToStart() const { return _startDelay.IsActive(); }

    void OnStart() override;

protected:
    // An endless sequence targeted at this component, for BeginLoop to fill.
    Sequence CreateLoop();
    virtual void BeginLoop() = 0;

private:
    TweenHandle _startDelay;
};

}  // namespace halvorn

#pragma once

#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The one animation interface enemy behaviours talk to. The attack clip (or the blob's attack tween)
// reports the strike and its end through HitBegin and HitEnd: content binds weapons to the response
// lists, the enemy's own attack actions subscribe to the code events.
class EnemyAnimatorCore : public Component {
public:
    ResponseList OnAttackBegin;
    ResponseList OnAttackEnd;
    // After the response lists of the same name.
    Event<> AttackBegan;
    Event<> AttackEnded;

    static void Reflect(TypeBuilder<EnemyAnimatorCore>& builder);

    virtual void ActiveIdle() = 0;
    virtual void SetWalk(bool walk) = 0;
    virtual void SetRun(bool run) = 0;
    virtual void TriggerAttack() = 0;
    virtual void TriggerTakeHit() = 0;
    virtual void TriggerDeath() = 0;
    virtual void Freeze(bool freeze) = 0;

    void HitBegin();
    void HitEnd();
};

}  // namespace halvorn

/*
 * Assembles the state tables of the enemy variants: each SetStates passes its choices of sensor,
 * attack and shield to one Build, which makes the action lists and registers them with the state
 * manager. The actions of one call share a single EnemyBrain, so a target that a sensor puts in
 * its cache is there for the movement and attack actions. Variants differ in which states they
 * register, so an action given to a variant must change only to states that variant has.
 */
#include "game/agents/enemies/EnemyStateHolders.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/agents/State.h"
#include "game/agents/StateManager.h"
#include "game/agents/enemies/EnemyBrain.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/actions/EnemyBaseAttack.h"
#include "game/agents/enemies/actions/EnemyChasingMovement.h"
#include "game/agents/enemies/actions/EnemyDeath.h"
#include "game/agents/enemies/actions/EnemyDungeonSensor.h"
#include "game/agents/enemies/actions/EnemyFieldSensor.h"
#include "game/agents/enemies/actions/EnemyIdle.h"
#include "game/agents/enemies/actions/EnemyLandmineAttack.h"
#include "game/agents/enemies/actions/EnemyMeleeAttack.h"
#include "game/agents/enemies/actions/EnemyPathMovement.h"
#include "game/agents/enemies/actions/EnemyRangedAttack.h"
#include "game/agents/enemies/actions/EnemyShieldCover.h"
#include "game/agents/enemies/actions/EnemyShieldSensor.h"
#include "game/agents/enemies/actions/EnemySpawnAttack.h"

namespace halvorn {

namespace {

using namespace AI_Enemy::StateActions;
using Actions = std::vector<std::shared_ptr<StateAction>>;

// Melee is the one kind whose Attack state also gets the chasing movement, so a melee enemy can
// follow its target between strikes.
enum class Attack { Melee, Ranged, Spawn };

// Builds one variant's states; each call makes a new action object unless a shared one is passed.
class Builder {
public:
    // A null brain, or one that is not an EnemyBrain, leaves _brain null; Build tests that before
    // it makes an action.
    Builder(StateManager& manager, const std::shared_ptr<AIBrain>& brain)
        : _manager(manager), _brain(std::dynamic_pointer_cast<EnemyBrain>(brain)) {
        if (!_brain) Log::Error("An enemy state holder needs an enemy brain", manager.GetGameObject().Name());
    }
    explicit operator bool() const { return static_cast<bool>(_brain); }

    template <class A>
    std::shared_ptr<StateAction> Make() const {
        return std::make_shared<A>(_brain);
    }
    // A sensor of the variant's kind.
    std::shared_ptr<StateAction> Sensor(bool field) const {
        // Both calls return the base pointer type, which gives the conditional one type for its
        // two branches.
        return field ? Make<EnemyFieldSensor>() : Make<EnemyDungeonSensor>();
    }
    std::shared_ptr<StateAction> AttackAction(Attack attack) const {
        switch (attack) {
            case Attack::Ranged:
                return Make<EnemyRangedAttack>();
            case Attack::Spawn:
                return Make<EnemySpawnAttack>();
            case Attack::Melee:
                // Leaves the switch instead of returning, so the function has a return value on
                // every path.
                break;
        }
        return Make<EnemyMeleeAttack>();
    }
    // Takes the list by value so that the shield sensor can be added at its end; a null shield
    // adds nothing.
    void Register(EnemyStates state, Actions actions, const std::shared_ptr<StateAction>& shield) const {
        if (shield) actions.push_back(shield);
        _manager.RegisterState(state, State(std::move(actions)));
    }

private:
    StateManager& _manager;
    std::shared_ptr<EnemyBrain> _brain;
};

void Build(StateManager& manager, const std::shared_ptr<AIBrain>& brain, bool field, Attack attack,
           bool shielded) {
    const Builder make(manager, brain);
    if (!make) return;
    // This one object goes into several states, so what it remembers carries over between them;
    // the other actions are made anew for each state.
    const std::shared_ptr<StateAction> shield = shielded ? make.Make<EnemyShieldSensor>() : nullptr;
    make.Register(EnemyStates::Idle, {make.Make<EnemyIdle>(), make.Sensor(field)}, shield);
    make.Register(EnemyStates::DynamicChasing, {make.Sensor(field), make.Make<EnemyChasingMovement>()},
                  shield);
    // A field melee variant ends up with strike, base attack, field sensor and chase; a dungeon
    // ranged one with just strike and dungeon sensor.
    Actions attackActions{make.AttackAction(attack)};
    if (field) attackActions.push_back(make.Make<EnemyBaseAttack>());
    attackActions.push_back(make.Sensor(field));
    if (attack == Attack::Melee) attackActions.push_back(make.Make<EnemyChasingMovement>());
    make.Register(EnemyStates::Attack, std::move(attackActions), shield);
    // These states belong with the field sensor, which changes to BaseAttack when nothing is in
    // range; the dungeon sensor changes only to DynamicChasing.
    if (field) {
        make.Register(EnemyStates::BaseAttack,
                      {make.Make<EnemyBaseAttack>(), make.Sensor(true), make.Make<EnemyPathMovement>()},
                      shield);
        // No target sensor here, so a target in range does not turn a lured enemy away from its
        // path.
        make.Register(EnemyStates::Lured, {make.Make<EnemyPathMovement>(), make.Make<EnemyLandmineAttack>()},
                      shield);
    }
    if (shielded) make.Register(EnemyStates::ShieldCover, {make.Make<EnemyShieldCover>()}, nullptr);
    make.Register(EnemyStates::Death, {make.Make<EnemyDeath>()}, nullptr);
}

}  // namespace

void MeleeStateHolder::SetStates(StateManager& manager, const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, true, Attack::Melee, false);
}
void RangedStateHolder::SetStates(StateManager& manager, const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, true, Attack::Ranged, false);
}
void ShieldStateHolder::SetStates(StateManager& manager, const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, true, Attack::Melee, true);
}
void SpawnerStateHolder::SetStates(StateManager& manager, const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, true, Attack::Spawn, false);
}
// Without the field states this variant has Idle, DynamicChasing, Attack and Death.
void SkeletonMeleeStateHolder::SetStates(StateManager& manager, const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, false, Attack::Melee, false);
}
void SkeletonRangedStateHolder::SetStates(StateManager& manager,
                                          const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, false, Attack::Ranged, false);
}
void SkeletonShieldStateHolder::SetStates(StateManager& manager,
                                          const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, false, Attack::Melee, true);
}
// The summoner's Attack state senses like the rest of its variant: with the outdoor sensor a lost
// target would send it to a march it does not have, and it would never act again.
void SkeletonSpawnerStateHolder::SetStates(StateManager& manager,
                                           const std::shared_ptr<AIBrain>& brain) const {
    Build(manager, brain, false, Attack::Spawn, false);
}

}  // namespace halvorn

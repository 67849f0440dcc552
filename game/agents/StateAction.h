#pragma once

namespace halvorn {

// One behaviour of a state: sensing, chasing, attacking, dying. Concrete actions keep a handle to their
// agent's brain (shared, so that a brain replaced by a new Init lives on while the old states still end)
// and whatever timers or targets of their own they need. An action placed in several states of one agent
// keeps its fields across their transitions.
class StateAction {
public:
    virtual ~StateAction() = default;

    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

protected:
    StateAction() = default;
};

}  // namespace halvorn

/*
 * Gives tests a health component that writes down what the base class calls and what its events
 * raise, in the order they arrive. Health changes go to a list of their own, and deaths are also
 * counted. The Take functions hand a log over and leave it empty, so a test can check one step at
 * a time.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/DamageReactionControllerCore.h"
#include "game/combat/HealthBase.h"

namespace halvorn::testing {

// A kind of health that notes what the base tells it, and what its events say, in order.
class TestHealth : public HealthBase {
public:
    std::vector<std::string> Noted;
    std::vector<int32_t> Changes;
    int Deaths = 0;

    using HealthBase::IncreaseCurrentHealth;
    using HealthBase::SetHealth;

    static void Reflect(TypeBuilder<TestHealth>& builder) { builder.Base<HealthBase>(); }

    void OnCreate() override {
        OnHealthChanged.Subscribe(this, &TestHealth::NoteChange);
        OnDeath.Add(HandleId{}, [this] { Noted.push_back("OnDeath"); });
        OnRebirth.Add(HandleId{}, [this] { Noted.push_back("OnRebirth"); });
        // The base comes last, so whatever it raises during creation already reaches these
        // handlers.
        HealthBase::OnCreate();
    }
    void OnDied(float force, Vector3) override {
        ++Deaths;
        // The cast drops the fraction: a force of 12.7 is noted as 12.
        Noted.push_back("died with force " + std::to_string(static_cast<int>(force)));
    }
    std::vector<std::string> Take() { return std::exchange(Noted, {}); }
    std::vector<int32_t> TakeChanges() { return std::exchange(Changes, {}); }

protected:
    void OnTakeDamage(Vector3) override { Noted.push_back("took damage"); }

private:
    void NoteChange(int32_t change) { Changes.push_back(change); }
};

}  // namespace halvorn::testing

#pragma once

#include <utility>

#include "engine/core/DataAsset.h"
#include "engine/events/Event.h"

namespace halvorn {

// A shared data asset holding one run-time value. Components that never meet exchange state through it:
// one writes, the others subscribe. Memory only: a value that must survive a restart is saved by
// whoever owns its meaning.
class RefValue : public DataAsset {
public:
    // Called after every write, also when the written value equals the old one: some listeners use a
    // write as a "refresh now" signal, so repeated writes must never be swallowed.
    Event<> OnValueChanged;

    // Notifies the subscribers without writing.
    void ValueHasChanged();
};

// The plain kind: store, then notify. Reading `Value()` never notifies anyone.
template <class T>
class TypedRefValue : public RefValue {
public:
    TypedRefValue() = default;
    explicit TypedRefValue(T initial) : _value(std::move(initial)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        ValueHasChanged();
    }

private:
    T _value{};
};

}  // namespace halvorn

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HandleTable.h"

namespace halvorn {

// An authored list of calls to public operations, fired in list order. Each call is bound once, after
// the scene exists, to its target's handle; a call whose target is gone is skipped. A list that ends
// up firing itself again and again (an event whose response raises the same event) is stopped at a
// fixed depth with an error instead of overflowing the stack.
class ResponseList {
public:
    static constexpr int MAX_NESTING = 32;

    struct Call {
        HandleId Target;  // none for calls on data assets, which live for the whole run
        std::function<void()> Invoke;
        std::string Description;  // "object/Type.Operation", for logs
    };

    void Add(HandleId target, std::function<void()> invoke, std::string description = {}) {
        _calls.push_back(Call{target, std::move(invoke), std::move(description)});
    }
    template <class C>
    void Add(C& target, void (C::*operation)()) {
        C* pointer = &target;
        Add(TargetHandle(pointer), [pointer, operation] { (pointer->*operation)(); });
    }
    template <class C, class A, class V>
    void Add(C& target, void (C::*operation)(A), V argument) {
        C* pointer = &target;
        Add(TargetHandle(pointer), [pointer, operation, argument] { (pointer->*operation)(argument); });
    }

    void Reserve(size_t count) { _calls.reserve(count); }

    void Invoke() const;
    bool Empty() const { return _calls.empty(); }
    size_t Size() const { return _calls.size(); }
    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    template <class C>
    static HandleId TargetHandle(C* pointer) {
        if constexpr (requires { pointer->GetHandleId(); }) {
            return pointer->GetHandleId();
        } else {
            return HandleId{};
        }
    }

    std::vector<Call> _calls;
    mutable int _depth = 0;
};

}  // namespace halvorn

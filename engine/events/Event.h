#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/HandleTable.h"

namespace halvorn {

// Identifies a subscription made with a plain function, for removing it later.
struct SubscriptionToken {
    uint64_t Id = 0;
    bool IsNone() const { return Id == 0; }
    friend bool operator==(SubscriptionToken, SubscriptionToken) = default;
};

// A multicast callback. Subscriptions are identified by (owner, member function) or by a token.
// Subscribing twice runs twice; unsubscribing removes the most recent match. A call goes over the
// subscribers present when it starts: ones added during the call wait for the next call, ones removed
// during it are skipped. A subscriber whose owner (a component) is gone is skipped and dropped.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner>
    void Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        auto entry = std::make_unique<Entry>();
        entry->Call = [owner, method](Args... args) { (owner->*method)(args...); };
        entry->Owner = owner;
        entry->Method = MethodKey(method);
        entry->OwnerHandle = OwnerHandleOf(owner);
        _entries.push_back(std::move(entry));
    }
    template <class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)(Args...)) {
        auto key = MethodKey(method);
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& entry = *_entries[i];
            if (!entry.Removed && entry.Token == 0 && entry.Owner == owner && entry.Method == key) {
                Remove(i);
                return;
            }
        }
    }

    // `owner` is optional; when given, the subscription is dropped once that owner is gone.
    SubscriptionToken Subscribe(std::function<void(Args...)> call, HandleId owner = {}) {
        auto entry = std::make_unique<Entry>();
        entry->Call = std::move(call);
        entry->OwnerHandle = owner;
        entry->Token = _nextToken++;
        SubscriptionToken token{entry->Token};
        _entries.push_back(std::move(entry));
        return token;
    }
    void Unsubscribe(SubscriptionToken token) {
        for (size_t i = _entries.size(); i-- > 0;) {
            if (!_entries[i]->Removed && _entries[i]->Token == token.Id) {
                Remove(i);
                return;
            }
        }
    }

    void Invoke(Args... args) {
        ++_depth;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count && i < _entries.size(); ++i) {
            Entry& entry = *_entries[i];  // entries are boxed, so this survives additions in the call
            if (entry.Removed) continue;
            if (!entry.OwnerHandle.IsNone() && !HandleTable::IsAlive(entry.OwnerHandle)) {
                entry.Removed = true;
                _needsCompaction = true;
                continue;
            }
            entry.Call(args...);
        }
        if (--_depth == 0 && _needsCompaction) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    size_t SubscriberCount() const {
        size_t count = 0;
        for (const auto& entry : _entries) {
            bool ownerGone = !entry->OwnerHandle.IsNone() && !HandleTable::IsAlive(entry->OwnerHandle);
            count += (!entry->Removed && !ownerGone) ? 1 : 0;
        }
        return count;
    }
    bool HasSubscribers() const { return SubscriberCount() > 0; }
    void Clear() {
        if (_depth > 0) {
            for (auto& entry : _entries) entry->Removed = true;
            _needsCompaction = true;
        } else {
            _entries.clear();
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        std::function<void(Args...)> Call;
        const void* Owner = nullptr;
        Key Method{};
        HandleId OwnerHandle;
        uint64_t Token = 0;
        bool Removed = false;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointers must fit the identity key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class Owner>
    static HandleId OwnerHandleOf(Owner* owner) {
        if constexpr (requires { owner->GetHandleId(); }) {
            return owner->GetHandleId();
        } else {
            return HandleId{};
        }
    }
    void Remove(size_t index) {
        if (_depth > 0) {
            _entries[index]->Removed = true;
            _needsCompaction = true;
        } else {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) {
            return entry->Removed ||
                   (!entry->OwnerHandle.IsNone() && !HandleTable::IsAlive(entry->OwnerHandle));
        });
        _needsCompaction = false;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _nextToken = 1;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace halvorn

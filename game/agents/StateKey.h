#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace halvorn {

// The member names of an agent kind's state enumeration, in value order: the log prints them. Each kind
// names its own next to the enumeration:
//     template <>
//     struct StateNames<EnemyStates> {
//         static constexpr std::string_view MEMBERS[] = {"Idle", "DynamicChasing", ...};
//     };
template <class E>
struct StateNames;

template <class E>
concept StateEnumeration = std::is_enum_v<E> && requires {
    std::span<const std::string_view>(StateNames<E>::MEMBERS);
};

// A state of one agent kind: its enumeration and a value of it. Every kind numbers its states from 0, so
// keys of different kinds never compare equal even where their values do; a civilian's key cannot name an
// enemy's state. Made implicitly from the enumeration, so that actions write
// ChangeState(EnemyStates::Attack).
class StateKey {
public:
    constexpr StateKey() = default;
    template <StateEnumeration E>
    constexpr StateKey(E state) : _kind(&KIND<E>), _value(static_cast<int32_t>(state)) {}

    // The enumeration member; a value that is no member prints as its number.
    std::string MemberName() const;

    friend constexpr bool operator==(const StateKey&, const StateKey&) = default;

private:
    struct Kind {
        std::span<const std::string_view> Members;
    };
    // One object per enumeration for the whole program: its address is the kind.
    template <class E>
    static constexpr Kind KIND{StateNames<E>::MEMBERS};

    const Kind* _kind = nullptr;
    int32_t _value = 0;
};

}  // namespace halvorn

#pragma once

namespace halvorn {

namespace detail {
template <class T>
inline constexpr char TYPE_KEY = 0;
}  // namespace detail

// One address per type, the same in every world and every file: a key that names a type in a table
// without RTTI or a registry. Nothing is ever written to it.
template <class T>
constexpr const void* TypeKeyOf() {
    return &detail::TYPE_KEY<T>;
}

}  // namespace halvorn

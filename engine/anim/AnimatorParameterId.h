#pragma once

#include <cstdint>
#include <string_view>

namespace halvorn {

// The numeric id of an animator parameter's name (32-bit FNV-1a), so that code that sets a parameter
// every frame hashes its name once and looks it up by number afterwards.
constexpr int32_t AnimatorParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace halvorn

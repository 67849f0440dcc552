#pragma once

#include <cstdint>
#include <string>

namespace halvorn {

template <class T>
class TypeBuilder;

enum class TextType : int32_t {
    Level = 0,
    Value = 1,
};

// What a value text shows of an upgrade (its level or its current value) and what surrounds it.
struct UpgTextDetailCurrentValue {
    TextType Type = TextType::Level;
    std::string Prefix;
    std::string Suffix;

    static void Reflect(TypeBuilder<UpgTextDetailCurrentValue>& builder);
};

}  // namespace halvorn

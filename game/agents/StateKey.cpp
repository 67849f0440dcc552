/*
 * Turns a state key into readable text for log messages.
 */
#include "game/agents/StateKey.h"

namespace halvorn {

std::string StateKey::MemberName() const {
    if (_kind == nullptr) return "none";
    // With three members, 2 prints its name, while 3 or -1 prints as a number.
    if (_value >= 0 && static_cast<size_t>(_value) < _kind->Members.size())
        return std::string(_kind->Members[static_cast<size_t>(_value)]);
    return std::to_string(_value);
}

}  // namespace halvorn

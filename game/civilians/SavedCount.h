#pragma once

#include <cstdint>
#include <string_view>

namespace halvorn {

class GameObject;
class SaveStore;

// A saved number of civilians, which comes from outside: 0 when absent, and held to [0, maximum] with
// one log line naming the key and the object whenever it had to be corrected. A corrupt store must never
// take two billion civilians from the pool.
int32_t ReadSavedCount(const SaveStore& save, std::string_view key, int32_t maximum, const GameObject& where);

}  // namespace halvorn

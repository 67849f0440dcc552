#include "game/civilians/SavedCount.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

int32_t ReadSavedCount(const SaveStore& save, std::string_view key, int32_t maximum,
                       const GameObject& where) {
    const int32_t saved = save.GetInt(key, 0);
    const int32_t count = std::clamp(saved, 0, std::max(maximum, 0));
    if (count != saved) {
        Log::Warning("The saved count " + std::string(key) + " holds " + std::to_string(saved) +
                         ", outside 0.." + std::to_string(std::max(maximum, 0)) + "; it reads as " +
                         std::to_string(count),
                     where.Name());
    }
    return count;
}

}  // namespace halvorn

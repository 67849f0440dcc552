#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Keeper of save-store keys that several systems share, so that every reader and writer of the
// dungeon flag spells it the same way.
class SaveKeyManager : public Component {
public:
    static constexpr std::string_view IsPlayerInDungeonKey = "IS_PLAYER_IN_DUNGEON";
    static void Reflect(TypeBuilder<SaveKeyManager>& builder);
};

}  // namespace halvorn

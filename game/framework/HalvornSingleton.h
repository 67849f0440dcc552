#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/ElectedInstance.h"
#include "game/framework/WorldState.h"

namespace halvorn {

// A singleton type names itself: the name is what a created object is called and what the log says,
// so it must not depend on how a compiler spells types.
template <class T>
concept NamedSingleton = requires {
    { T::TYPE_NAME } -> std::convertible_to<std::string_view>;
};

// The one T of the scene, found or made on first ask. T derives from HalvornSingleton<T> and declares
// `static constexpr std::string_view TYPE_NAME`.
template <class T>
class HalvornSingleton : public Component {
public:
    // The T the world remembers; else the first T in the scene (any others are destroyed, with an
    // error, since a second manager would split the state it guards); else a new object named after T,
    // carrying a T.
    static T& Instance(World& world) {
        static_assert(NamedSingleton<T>,
                      "a singleton type needs static constexpr std::string_view TYPE_NAME");
        ElectedInstance<T>& elected = StateOf<ElectedInstance<T>>(world);
        if (T* remembered = elected.Live()) return *remembered;

        std::vector<T*> found = world.FindObjectsOfType<T>();
        std::erase_if(found, [](T* candidate) { return IsGoing(*candidate); });
        if (!found.empty()) {
            elected.Instance = found.front()->template Handle<T>();
            for (size_t i = 1; i < found.size(); ++i) world.Destroy(*found[i]);
            if (found.size() > 1) {
                EditorDebug::LogError(
                    "There is more than one " + std::string(T::TYPE_NAME) + " in the scene.",
                    &found.front()->GetGameObject());
            }
            return *found.front();
        }

        GameObject& object = world.CreateObject(std::string(T::TYPE_NAME));
        T& created = object.AddComponent<T>();
        elected.Instance = created.template Handle<T>();
        return created;
    }

private:
    static bool IsGoing(const T& candidate) {
        return candidate.IsDestroyed() || candidate.GetGameObject().IsDestroyed();
    }
};

}  // namespace halvorn

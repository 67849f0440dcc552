#pragma once

#include <string_view>

namespace halvorn {

class GameObject;

// The game's development log. The context object's name is added to the entry. In builds without the
// development features the calls compile to nothing, so callers may build texts freely.
struct EditorDebug {
#if defined(HALVORN_DEV_FEATURES) && HALVORN_DEV_FEATURES
    static void Log(std::string_view message, const GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const GameObject* context = nullptr);
    static void LogError(std::string_view message, const GameObject* context = nullptr);
#else
    static void Log(std::string_view, const GameObject* = nullptr) {}
    static void LogWarning(std::string_view, const GameObject* = nullptr) {}
    static void LogError(std::string_view, const GameObject* = nullptr) {}
#endif
};

}  // namespace halvorn

#include "game/framework/EditorDebug.h"

#if defined(HALVORN_DEV_FEATURES) && HALVORN_DEV_FEATURES

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

namespace {

std::string_view ContextName(const GameObject* context) {
    return context != nullptr ? std::string_view(context->Name()) : std::string_view();
}

}  // namespace

void EditorDebug::Log(std::string_view message, const GameObject* context) {
    halvorn::Log::Write(LogLevel::Info, message, ContextName(context));
}

void EditorDebug::LogWarning(std::string_view message, const GameObject* context) {
    halvorn::Log::Write(LogLevel::Warning, message, ContextName(context));
}

void EditorDebug::LogError(std::string_view message, const GameObject* context) {
    halvorn::Log::Write(LogLevel::Error, message, ContextName(context));
}

}  // namespace halvorn

#endif

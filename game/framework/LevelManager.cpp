#include "game/framework/LevelManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"

namespace halvorn {

const ObjectTemplate* LevelManager::TemplateForBaseLevel(int32_t baseLevel) const {
    // Without regular templates there is nothing to fall back on after the tutorial, so no level is
    // built at all, not even a tutorial one: a scene without layouts never builds half a game.
    if (LevelTemplates.empty()) return nullptr;
    const int64_t level = std::max(baseLevel, 1);
    const auto tutorialCount = static_cast<int64_t>(TutorialLevelTemplates.size());
    if (level <= tutorialCount) return TutorialLevelTemplates[static_cast<size_t>(level - 1)];
    const auto regular = Mathf::PositiveModulo(static_cast<int32_t>(level - tutorialCount - 1), LevelCount());
    return LevelTemplates[static_cast<size_t>(regular)];
}

void LevelManager::OnCreate() {
    if (BaseLevel == nullptr) {
        EditorDebug::LogError("LevelManager has no BaseLevel; no level is built", &GetGameObject());
        return;
    }
    if (LevelTemplates.empty()) return;
    const ObjectTemplate* level = TemplateForBaseLevel(BaseLevel->Value());
    if (level == nullptr) {
        EditorDebug::LogError("LevelManager has an empty template entry for base level " +
                                  FormatInt(BaseLevel->Value()) + "; no level is built",
                              &GetGameObject());
        return;
    }
    GetWorld().Instantiate(*level, &GetTransform());
}

void LevelManager::Reflect(TypeBuilder<LevelManager>& builder) {
    builder.Field("BaseLevel", &LevelManager::BaseLevel)
        .Field("TutorialLevelTemplates", &LevelManager::TutorialLevelTemplates)
        .Field("LevelTemplates", &LevelManager::LevelTemplates);
}

}  // namespace halvorn

#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IntRef;
class ObjectTemplate;

// Builds the layout of the current base under itself when created: the tutorial bases first, each once,
// then the regular layouts over and over in order.
class LevelManager : public Component {
public:
    IntRef* BaseLevel = nullptr;
    std::vector<const ObjectTemplate*> TutorialLevelTemplates;
    std::vector<const ObjectTemplate*> LevelTemplates;

    static void Reflect(TypeBuilder<LevelManager>& builder);

    int32_t LevelCount() const { return static_cast<int32_t>(LevelTemplates.size()); }
    // The template for `baseLevel`, or nullptr when there are no regular templates. A base level below
    // 1 (a damaged save) counts as 1.
    const ObjectTemplate* TemplateForBaseLevel(int32_t baseLevel) const;

    void OnCreate() override;
};

}  // namespace halvorn

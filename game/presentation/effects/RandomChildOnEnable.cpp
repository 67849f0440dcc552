#include "game/presentation/effects/RandomChildOnEnable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void RandomChildOnEnable::Reflect(TypeBuilder<RandomChildOnEnable>&) {}

void RandomChildOnEnable::OnEnable() {
    Transform& node = GetTransform();
    if (node.ChildCount() == 0) return;
    const int32_t count = static_cast<int32_t>(node.ChildCount());
    const size_t chosen = static_cast<size_t>(GetWorld().GetRandom().Range(0, count));
    // Over a copy: switching a child on may run code that adds or moves children.
    const std::vector<Transform*> children = node.Children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->GetGameObject().SetActive(i == chosen);
}

}  // namespace halvorn

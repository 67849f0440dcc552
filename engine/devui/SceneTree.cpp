/*
 * Flattens the world's object hierarchy into a list, recursing from each root and writing a
 * parent's row just before those of its subtree.
 */
#include "engine/devui/SceneTree.h"

#if HALVORN_DEV_FEATURES

#include "engine/scene/World.h"

namespace halvorn {

namespace {

void AddSubtree(GameObject& object, int depth, std::vector<SceneTreeRow>& rows) {
    // Returning before the recursion leaves out the whole subtree, not just this object.
    if (object.IsDestroyed()) return;
    const auto& children = object.GetTransform().Children();
    rows.push_back(SceneTreeRow{&object, depth, !children.empty()});
    for (Transform* child : children) AddSubtree(child->GetGameObject(), depth + 1, rows);
}

}  // namespace

std::vector<SceneTreeRow> ListSceneTree(const World& world) {
    std::vector<SceneTreeRow> rows;
    for (GameObject* root : world.RootObjects()) {
        if (root != nullptr) AddSubtree(*root, 0, rows);
    }
    return rows;
}

}  // namespace halvorn

#endif

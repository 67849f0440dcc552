#include "engine/camera/SceneOrder.h"

#include "engine/scene/GameObject.h"

namespace halvorn {

namespace {

size_t DepthOf(const Transform& node) {
    size_t depth = 0;
    for (const Transform* up = node.Parent(); up; up = up->Parent()) ++depth;
    return depth;
}

size_t PlaceAmongComponents(const Component& component) {
    const auto& components = component.GetGameObject().Components();
    size_t place = 0;
    while (place < components.size() && components[place].get() != &component) ++place;
    return place;
}

}  // namespace

bool ComesBefore(const Component& a, const Component& b) {
    const Transform* left = &a.GetTransform();
    const Transform* right = &b.GetTransform();
    if (left == right) return PlaceAmongComponents(a) < PlaceAmongComponents(b);
    size_t leftDepth = DepthOf(*left);
    size_t rightDepth = DepthOf(*right);
    // An ancestor comes before everything below it.
    for (; leftDepth > rightDepth; --leftDepth) {
        left = left->Parent();
        if (left == right) return false;
    }
    for (; rightDepth > leftDepth; --rightDepth) {
        right = right->Parent();
        if (right == left) return true;
    }
    while (left->Parent() != right->Parent()) {
        left = left->Parent();
        right = right->Parent();
    }
    // Siblings, or two roots: the sibling index of a root is its place among the world's roots.
    return left->SiblingIndex() < right->SiblingIndex();
}

}  // namespace halvorn

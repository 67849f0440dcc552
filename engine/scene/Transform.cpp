/*
 * Stores each node's pose relative to its parent and derives the world pose on demand. Setters
 * turn world values into local ones and call MarkWorldDirty; getters call UpdateWorldCache, which
 * recomputes only what is marked, so even a const read may write the caches of this node and its
 * ancestors. Changes of parent edit the child lists first, then mark the poses and last tell the
 * world through OnParentChanged. Code that writes a local field directly must mark the node
 * afterwards, or readers get the old world pose.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

Vector3 DivideSafe(Vector3 value, Vector3 by) {
    // An axis scaled to 0 has no inverse, so it yields 0 instead of infinity or NaN: (4, 3, 5) by
    // (2, 0, 1) gives (2, 0, 5).
    auto divide = [](float v, float d) { return d == 0.0f ? 0.0f : v / d; };
    return Vector3{divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

Vector3 Multiply(Vector3 a, Vector3 b) {
    return Vector3{a.x * b.x, a.y * b.y, a.z * b.z};
}

// Rotations that arrive already of unit length (nearly all) skip the square root.
Quaternion Unit(Quaternion q) {
    float sqrLength = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // The tolerance applies to the squared length: 1.000005 passes unchanged, while 1.00002 is
    // normalized.
    return std::fabs(sqrLength - 1.0f) < 1e-5f ? q : q.Normalized();
}

}  // namespace

void Transform::MarkWorldDirty() {
    // Always the whole subtree: whoever mirrors poses clears HasChanged node by node.
    _worldDirty = true;
    HasChanged = true;
    ++_poseVersion;
    for (Transform* child : _children) child->MarkWorldDirty();
}

void Transform::UpdateWorldCache() const {
    // One flag is enough to stop here: marking covers the whole subtree and the parent is updated
    // before its child, so a clean node has clean ancestors.
    if (!_worldDirty) return;
    if (_parent) {
        _parent->UpdateWorldCache();
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = Multiply(_parent->_worldScale, _localScale);
        // With an unrotated parent at x = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
        // InverseTransformPoint undoes this: (12 - 10) / 2 = 1.
        _worldPosition = _parent->_worldPosition +
                         _parent->_worldRotation * Multiply(_parent->_worldScale, _localPosition);
    } else {
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldPosition = _localPosition;
    }
    _worldDirty = false;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = Unit(rotation);
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = Unit(rotation);
    MarkWorldDirty();
}

Vector3 Transform::Position() const {
    UpdateWorldCache();
    return _worldPosition;
}

Quaternion Transform::Rotation() const {
    UpdateWorldCache();
    return _worldRotation;
}

Vector3 Transform::LossyScale() const {
    UpdateWorldCache();
    return _worldScale;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    MarkWorldDirty();
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the inverse of the parent's goes on the left. Unit
    // keeps rounding errors of repeated products from building up.
    _localRotation = Unit(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
    MarkWorldDirty();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(position);
        _localRotation = Unit(Quaternion::Inverse(_parent->Rotation()) * rotation);
    } else {
        _localPosition = position;
        _localRotation = Unit(rotation);
    }
    MarkWorldDirty();
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    UpdateWorldCache();
    return _worldPosition + _worldRotation * Multiply(_worldScale, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    UpdateWorldCache();
    return DivideSafe(Quaternion::Inverse(_worldRotation) * (worldPoint - _worldPosition), _worldScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        // A turn multiplied on the right acts about the node's own axes, and one on the left of
        // the world rotation, as below, about the world's axes.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 forward = worldPoint - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it is.
    if (forward.SqrLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::Root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return node;
}

size_t Transform::SiblingIndex() const {
    if (!_parent) {
        const auto& roots = _owner->GetWorld().RootObjects();
        auto found = std::find(roots.begin(), roots.end(), _owner);
        // An object that is not among the roots gets the size of the root list.
        return static_cast<size_t>(found - roots.begin());
    }
    auto found = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<size_t>(found - _parent->_children.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts the siblings without this node: with 4 children, an index of 9 is cut to 3,
    // which makes it the last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent) {
        // A node counts as a child of itself, and SetParent relies on this to refuse a node as its
        // own parent.
        if (node == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : _children) {
        if (child->_owner->Name() == childName) return child;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // a node cannot go under its own subtree
    if (parent && &parent->GetGameObject().GetWorld() != &_owner->GetWorld()) return;

    Vector3 position, scale;
    Quaternion rotation;
    // The world pose has to be read while the old parent is still linked. Without keepWorldPose
    // the local values stay, so the node moves along into the new parent's space.
    if (keepWorldPose) {
        position = Position();
        rotation = Rotation();
        scale = LossyScale();
    }

    Transform* oldParent = _parent;
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);

    if (keepWorldPose) {
        if (_parent) {
            _localPosition = _parent->InverseTransformPoint(position);
            _localRotation = Unit(Quaternion::Inverse(_parent->Rotation()) * rotation);
            _localScale = DivideSafe(scale, _parent->LossyScale());
        } else {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    // Marked before the world is told, so that whatever runs in OnParentChanged reads the new
    // pose.
    MarkWorldDirty();
    _owner->GetWorld().OnParentChanged(*_owner, oldParent);
}

// Local values are kept and now count as world values: a child at local x = 1 under a parent at x
// = 10 ends up at x = 1.
void Transform::DetachChildren() {
    // All leave the list before the first is told: a hook of one (its activation) may move another.
    std::vector<Transform*> children = std::move(_children);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    _children.clear();
    for (Transform* child : children) child->_parent = nullptr;
    for (Transform* child : children) {
        if (child->_parent != nullptr) continue;  // already placed elsewhere by such a hook
        child->MarkWorldDirty();
        child->_owner->GetWorld().OnParentChanged(*child->_owner, this);
    }
}

}  // namespace halvorn

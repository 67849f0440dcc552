#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

class GameObject;

enum class Space { Self, World };

// The node of a scene object: local position, rotation and scale under an optional parent, and the
// ordered children. Child order is data (stacks and rows are read in it), so it only changes when code
// asks. World poses are composed on demand and cached until this node or an ancestor moves.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());

    Transform* Parent() const { return _parent; }
    Transform* Root();
    // Keeps the world pose by default, as items joining a stack do; the child goes last.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    // Makes every child a root, in order, as SetParent(nullptr, false) on each would; in time linear in
    // their number, where one call per child would shift the list each time (a loaded scene's roots).
    void DetachChildren();
    size_t ChildCount() const { return _children.size(); }
    Transform* Child(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return _children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsChildOf(const Transform& ancestor) const;    // true for itself too
    Transform* Find(std::string_view childName) const;  // a direct child by name

    // Set by every pose change of this node or an ancestor; whoever mirrors poses (physics, render)
    // clears it after reading.
    bool HasChanged = false;
    // Counts the pose changes of this node and its ancestors, so that a copy made from the world pose
    // can tell it is stale without clearing anything that another reader relies on.
    uint32_t PoseVersion() const { return _poseVersion; }

private:
    friend class GameObject;
    friend class World;

    uint32_t _poseVersion = 0;

    void MarkWorldDirty();
    void UpdateWorldCache() const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();

    mutable bool _worldDirty = true;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
};

}  // namespace halvorn

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/contact/ICollidable.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class ObjectTemplate;

// A pick-up the player collects by touching it: it may bob and spin while it waits, and reacts to the
// first touch only.
class CollectibleCore : public Component, public ICollidable {
public:
    static constexpr float FX_HEIGHT = 0.25f;

    const ObjectTemplate* CollectFx = nullptr;
    GameEvent* CollectedEvent = nullptr;
    Ref<Transform> Model;
    bool DisableOnCollect = true;
    bool HoverEffect = false;
    float HoverDistance = 0.0f;
    // Seconds of one way up or down.
    float HoverDuration = 0.0f;
    bool Rotation = false;
    // Degrees per second about the world up axis.
    float RotationSpeed = 0.0f;

    static void Reflect(TypeBuilder<CollectibleCore>& builder);

    void OnCollide() override;
    bool IsCollected() const { return _isCollected; }

    void OnStart() override;

protected:
    virtual void AfterCollected() = 0;

private:
    bool _isCollected = false;
};

}  // namespace halvorn

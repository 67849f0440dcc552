#pragma once

#include "engine/scene/Component.h"
#include "game/contact/ICollidable.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class ObjectTemplate;

// Something in the player's way that reacts to the first touch only: an effect, its event, then
// whatever the kind of obstacle does. After that it is harmless.
class ObstacleCore : public Component, public ICollidable {
public:
    static constexpr float HIT_FX_HEIGHT = 0.25f;

    const ObjectTemplate* HitFx = nullptr;
    GameEvent* HitEvent = nullptr;

    static void Reflect(TypeBuilder<ObstacleCore>& builder);

    void OnCollide() override;
    bool IsHarmless() const { return _isHarmless; }

protected:
    virtual void AfterHitting() = 0;

private:
    bool _isHarmless = false;
};

}  // namespace halvorn

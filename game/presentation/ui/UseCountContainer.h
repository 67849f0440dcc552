#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;
class ObjectTemplate;

// One icon of a use-count row: full while its FullImage shows.
class UseCountIcon : public Component {
public:
    static constexpr float ANIMATION_SECONDS = 0.25f;

    Ref<GameObject> FullImage;

    static void Reflect(TypeBuilder<UseCountIcon>& builder);

    bool IsFull() const;
    // Full shows the image at full size at once, empty hides it.
    void SetImmediately(bool full);
    // An empty icon grows into a full one, a full one shrinks away; an icon already so stays as it is.
    void SetAnimated(bool full);
};

// A row of icons, filled from the first: uses left of something (a weapon's level stars).
class UseCountContainer : public Component {
public:
    std::vector<Ref<UseCountIcon>> Icons;
    int32_t CurrentCount = 0;
    const ObjectTemplate* IconTemplate = nullptr;

    static void Reflect(TypeBuilder<UseCountContainer>& builder);

    // Replaces the icons by `max` empty ones from IconTemplate.
    void SetMaxCount(int32_t max);
    void SetRemainingCount(int32_t remaining);
    void AddOne();
    void UseOne();
    int32_t MaxCount() const { return _maxCount; }

private:
    void ShowCount(bool animated);

    int32_t _maxCount = 3;
};

}  // namespace halvorn

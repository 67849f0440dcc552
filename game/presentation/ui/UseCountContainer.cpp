/*
 * Draws a count as a row of icons that are either full or empty. The container clamps each new
 * count to 0.._maxCount, and ShowCount gives the icons their state by index: at once when a count
 * is set, tweened when one is added or used. An icon keeps no flag of its own; its image being
 * active is the state. SetMaxCount builds an empty row, so icons fill only with the next count
 * call.
 */
#include "game/presentation/ui/UseCountContainer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

bool UseCountIcon::IsFull() const {
    const GameObject* image = FullImage.Get();
    return image != nullptr && image->ActiveSelf();
}

void UseCountIcon::SetImmediately(bool full) {
    GameObject* image = FullImage.Get();
    if (image == nullptr) return;
    // A tween still running would go on changing the scale, and a shrink would hide the image when
    // it completes.
    GetWorld().Tweens().KillTweensOf(&image->GetTransform());
    // A finished shrink leaves the scale at 0, so it is restored before the image shows.
    if (full) image->GetTransform().SetLocalScale(Vector3::One());
    image->SetActive(full);
}

void UseCountIcon::SetAnimated(bool full) {
    GameObject* image = FullImage.Get();
    if (image == nullptr || IsFull() == full) return;
    Transform& node = image->GetTransform();
    TweenManager& tweens = GetWorld().Tweens();
    tweens.KillTweensOf(&node);
    if (full) {
        node.SetLocalScale(Vector3::Zero());
        image->SetActive(true);
        NodeTweens::Scale(tweens, node, 1.0f, ANIMATION_SECONDS).SetEase(Ease::OutBack);
        return;
    }
    // The callback runs later, when the image may be gone, so it holds a handle and looks the
    // object up again.
    Ref<GameObject> shrinking = image->Handle();
    NodeTweens::Scale(tweens, node, 0.0f, ANIMATION_SECONDS).SetEase(Ease::InBack).OnComplete([shrinking] {
        if (GameObject* gone = shrinking.Get()) gone->SetActive(false);
    });
}

void UseCountIcon::Reflect(TypeBuilder<UseCountIcon>& builder) {
    builder.Field("FullImage", &UseCountIcon::FullImage);
}

void UseCountContainer::SetMaxCount(int32_t max) {
    // A negative max becomes 0, because std::clamp in the count methods needs its upper bound not
    // below its lower one.
    _maxCount = std::max(max, 0);
    World& world = GetWorld();
    for (const Ref<UseCountIcon>& icon : Icons) {
        if (UseCountIcon* old = icon.Get()) world.Destroy(old->GetGameObject());
    }
    Icons.clear();
    // Without a template the row has no icons, though _maxCount still limits the count.
    if (IconTemplate == nullptr) return;
    for (int32_t i = 0; i < _maxCount; ++i) {
        GameObject& made = world.Instantiate(*IconTemplate, &GetTransform());
        if (UseCountIcon* icon = made.GetComponent<UseCountIcon>()) {
            icon->SetImmediately(false);
            Icons.push_back(icon->Handle<UseCountIcon>());
        }
    }
}

void UseCountContainer::SetRemainingCount(int32_t remaining) {
    CurrentCount = std::clamp(remaining, 0, _maxCount);
    ShowCount(false);
}

void UseCountContainer::AddOne() {
    CurrentCount = std::clamp(CurrentCount + 1, 0, _maxCount);
    ShowCount(true);
}

void UseCountContainer::UseOne() {
    // Using one at 0 stays at 0: clamp(-1, 0, 3) gives 0.
    CurrentCount = std::clamp(CurrentCount - 1, 0, _maxCount);
    ShowCount(true);
}

void UseCountContainer::ShowCount(bool animated) {
    for (size_t i = 0; i < Icons.size(); ++i) {
        UseCountIcon* icon = Icons[i].Get();
        if (icon == nullptr) continue;
        // With CurrentCount 2 and three icons, indices 0 and 1 are full and 2 is empty.
        const bool full = static_cast<int32_t>(i) < CurrentCount;
        if (animated) {
            icon->SetAnimated(full);
        } else {
            icon->SetImmediately(full);
        }
    }
}

void UseCountContainer::Reflect(TypeBuilder<UseCountContainer>& builder) {
    builder.Field("Icons", &UseCountContainer::Icons)
        .Field("CurrentCount", &UseCountContainer::CurrentCount)
        .Field("IconTemplate", &UseCountContainer::IconTemplate)
        .Operation("SetMaxCount", &UseCountContainer::SetMaxCount)
        .Operation("SetRemainingCount", &UseCountContainer::SetRemainingCount)
        .Operation("AddOne", &UseCountContainer::AddOne)
        .Operation("UseOne", &UseCountContainer::UseOne);
}

}  // namespace halvorn

#include "game/civilians/GemCaveController.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichTextLabel.h"
#include "game/civilians/GemFromPool.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

namespace {

constexpr float CART_OVERSHOOT = 0.1f;

}  // namespace

void GemCaveController::Reflect(TypeBuilder<GemCaveController>& builder) {
    builder.Base<ProcessCore>()
        .Field("CurrentGemCount", &GemCaveController::CurrentGemCount)
        .Field("RandomGemCount", &GemCaveController::RandomGemCount)
        .Field("CountText", &GemCaveController::CountText)
        .Field("LeftDoor", &GemCaveController::LeftDoor)
        .Field("RightDoor", &GemCaveController::RightDoor)
        .Field("MineCart", &GemCaveController::MineCart)
        .Field("Gems", &GemCaveController::Gems)
        .Field("GemResource", &GemCaveController::GemResource);
}

void GemCaveController::OnProcessStart(std::function<void()> onPreparationCompleted) {
    if (CurrentGemCount > 0 || IsCartActive) {
        ForceStopProcessing();
        return;
    }
    onPreparationCompleted();
}

void GemCaveController::OnProcessEnd() {
    World& world = GetWorld();
    CurrentGemCount = world.GetRandom().Range(static_cast<int32_t>(RandomGemCount.x),
                                              static_cast<int32_t>(RandomGemCount.y));
    _beginGemCount = CurrentGemCount;
    UpdateLabel();
    ShowPile(0, true);
    ShowPile(1, true);
    RollOut();
}

void GemCaveController::UpdateLabel() const {
    if (RichTextLabel* label = CountText.Get()) label->SetText(std::to_string(CurrentGemCount));
}

void GemCaveController::ShowPile(size_t index, bool shown) const {
    if (index >= Gems.size()) return;
    if (GameObject* pile = Gems[index].Get()) pile->SetActive(shown);
}

void GemCaveController::KillMoves() {
    for (TweenHandle& move : _moves) move.Kill();
    _moves.clear();
}

void GemCaveController::RollOut() {
    KillMoves();
    TweenManager& tweens = GetWorld().Tweens();
    if (Transform* left = LeftDoor.Get())
        _moves.push_back(NodeTweens::LocalRotate(tweens, *left, {0, -DOOR_ANGLE, 0}, DOOR_OPEN_TIME,
                                                 RotateMode::FastBeyond360)
                             .SetEase(Ease::InOutElastic));
    if (Transform* right = RightDoor.Get())
        _moves.push_back(NodeTweens::LocalRotate(tweens, *right, {0, DOOR_ANGLE, 0}, DOOR_OPEN_TIME,
                                                 RotateMode::FastBeyond360)
                             .SetEase(Ease::InOutElastic));
    const Ref<GemCaveController> self = Handle<GemCaveController>();
    const auto arrived = [self] {
        if (GemCaveController* cart = self.Get()) cart->IsCartActive = true;
    };
    Transform* cart = MineCart.Get();
    if (cart == nullptr) {
        _moves.push_back(tweens.DelayedCall(CART_OUT_DELAY + CART_MOVE_TIME, arrived));
        return;
    }
    _moves.push_back(NodeTweens::LocalMoveZ(tweens, *cart, CART_OUT_Z, CART_MOVE_TIME)
                         .SetDelay(CART_OUT_DELAY)
                         .SetEase(Ease::OutBack, CART_OVERSHOOT)
                         .OnComplete(arrived));
}

void GemCaveController::RollIn() {
    if (!IsCartActive) return;
    IsCartActive = false;
    KillMoves();
    TweenManager& tweens = GetWorld().Tweens();
    for (const Ref<Transform>& door : {LeftDoor, RightDoor}) {
        if (Transform* node = door.Get())
            _moves.push_back(NodeTweens::LocalRotate(tweens, *node, Vector3::Zero(), DOOR_CLOSE_TIME,
                                                     RotateMode::FastBeyond360)
                                 .SetDelay(DOOR_CLOSE_DELAY)
                                 .SetEase(Ease::InBack));
    }
    if (Transform* cart = MineCart.Get())
        _moves.push_back(
            NodeTweens::LocalMoveZ(tweens, *cart, CART_IN_Z, CART_MOVE_TIME).SetEase(Ease::InQuad));
}

void GemCaveController::GatherResources(StackArea& stack) {
    if (CurrentGemCount > 0) {
        if (stack.IsFull()) return;
        Transform& from =
            Gems.size() > 1 && Gems[1].Get() != nullptr ? Gems[1]->GetTransform() : GetTransform();
        GiveGemFromPool(GemResource, from, GetTransform(), stack);
        --CurrentGemCount;
        UpdateLabel();
        if (static_cast<float>(CurrentGemCount) <= static_cast<float>(_beginGemCount) / 2.0f)
            ShowPile(0, false);
        if (CurrentGemCount > 0) return;
        ShowPile(1, false);
    }
    RollIn();
}

void GemCaveController::OnDestroy() {
    KillMoves();
    ProcessCore::OnDestroy();
}

}  // namespace halvorn

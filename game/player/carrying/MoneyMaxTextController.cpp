/*
 * Splits the marker's work in two: pile events switch it on or off through UpdateText, and
 * OnUpdate keeps it in place. Both ask ShouldShow, so they agree on when the marker counts as
 * visible.
 */
#include "game/player/carrying/MoneyMaxTextController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

bool MoneyMaxTextController::ShouldShow(const StackArea& pile) const {
    return pile.IsFull() || DebugMode;
}

void MoneyMaxTextController::UpdateText() {
    GameObject* marker = MaxTextObject.Get();
    const StackArea* pile = MoneyStackArea.Get();
    if (marker == nullptr || pile == nullptr) return;
    marker->SetActive(ShouldShow(*pile));
}

void MoneyMaxTextController::OnEnable() {
    StackArea* pile = MoneyStackArea.Get();
    if (pile == nullptr) return;
    pile->OnStackAdded.Subscribe(this, &MoneyMaxTextController::UpdateText);
    pile->OnStackRemoved.Subscribe(this, &MoneyMaxTextController::UpdateText);
    // OnDisable unsubscribes through this handle, which still names the right pile if
    // MoneyStackArea is reassigned.
    _subscribedTo = MoneyStackArea;
}

void MoneyMaxTextController::OnDisable() {
    if (StackArea* pile = _subscribedTo.Get()) {
        pile->OnStackAdded.Unsubscribe(this, &MoneyMaxTextController::UpdateText);
        pile->OnStackRemoved.Unsubscribe(this, &MoneyMaxTextController::UpdateText);
    }
    _subscribedTo = Ref<StackArea>();
}

void MoneyMaxTextController::OnUpdate() {
    GameObject* marker = MaxTextObject.Get();
    const StackArea* pile = MoneyStackArea.Get();
    // An empty pile is skipped even in DebugMode, so the marker then stays where it was last
    // placed.
    if (marker == nullptr || pile == nullptr || pile->CountInStack < 1 || !ShouldShow(*pile)) return;
    Transform* top = pile->GetMaxStackPoint();
    if (top == nullptr) return;
    Transform& node = marker->GetTransform();
    // Reparents only when the top slot has changed. Passing false keeps the local values instead
    // of the world position, and the next line sets the local position anyway, so a changed Offset
    // shows on the next update.
    if (node.Parent() != top) node.SetParent(top, false);
    node.SetLocalPosition(Offset);
}

void MoneyMaxTextController::Reflect(TypeBuilder<MoneyMaxTextController>& builder) {
    builder.Field("MaxTextObject", &MoneyMaxTextController::MaxTextObject)
        .Field("MoneyStackArea", &MoneyMaxTextController::MoneyStackArea)
        .Field("Offset", &MoneyMaxTextController::Offset)
        .Field("DebugMode", &MoneyMaxTextController::DebugMode)
        .Operation("UpdateText", &MoneyMaxTextController::UpdateText);
}

}  // namespace halvorn

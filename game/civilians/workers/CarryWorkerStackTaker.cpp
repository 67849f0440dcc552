/*
 * Wakes an idle taker when the worker's stack opens; the listener is added on enable, tracked by
 * one token and removed on disable.
 */
#include "game/civilians/workers/CarryWorkerStackTaker.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"

namespace halvorn {

namespace {

CarryWorkerStackArea* WorkerStack(const Ref<StackArea>& stack) {
    return dynamic_cast<CarryWorkerStackArea*>(stack.Get());
}

}  // namespace

void CarryWorkerStackTaker::OnEnable() {
    CarryWorkerStackArea* stack = WorkerStack(StackController);
    // A held token means the listener is already in place, so a repeated enable adds no second
    // one.
    if (stack == nullptr || !_interactable.IsNone()) return;
    _interactable =
        stack->OnBecameInteractable.Subscribe([this] { OnStackBecameInteractable(); }, GetHandleId());
}

void CarryWorkerStackTaker::OnDisable() {
    if (CarryWorkerStackArea* stack = WorkerStack(StackController);
        stack != nullptr && !_interactable.IsNone())
        stack->OnBecameInteractable.Unsubscribe(_interactable);
    // Cleared even when the stack is gone; otherwise the next enable would take the old token for
    // a live subscription.
    _interactable = {};
    StackTaker::OnDisable();
}

void CarryWorkerStackTaker::OnStackBecameInteractable() {
    if (CurrentArea() != nullptr && !IsWorking()) StartTaking();
}

void CarryWorkerStackTaker::Reflect(TypeBuilder<CarryWorkerStackTaker>& builder) {
    builder.Base<StackTaker>();
}

}  // namespace halvorn

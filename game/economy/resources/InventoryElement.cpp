#include "game/economy/resources/InventoryElement.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceSo.h"

namespace halvorn {

void InventoryElement::AddResource(int32_t count) {
    ApplyChange(static_cast<int64_t>(_countInInventory) + count);
}

void InventoryElement::RemoveResource(int32_t count) {
    ApplyChange(static_cast<int64_t>(_countInInventory) - count);
}

void InventoryElement::SetResource(int32_t count) {
    ApplyChange(count);
}

void InventoryElement::AddResourceForDebug(int32_t count) {
    AddResource(count);
}

void InventoryElement::ApplyChange(int64_t newCount) {
    _countInInventory = Mathf::SaturateToInt32(newCount);
    _isDirty = true;
    OnCountChangedIndependentFromCooldown.Invoke();
    // Every change restarts the quiet time, the first of a burst included, so the after-quiet call
    // always comes COUNT_CHANGE_COOLDOWN after the last change.
    _countChangeCooldownTimer = 0.0f;
    _isCountChangeCooldownActive = true;
}

std::string InventoryElement::SaveKey() const {
    const Transform* parent = GetTransform().Parent();
    std::string key = parent != nullptr ? parent->GetGameObject().Name() : std::string();
    key += '_';
    if (Data != nullptr) key += Data->SaveKey;
    return key;
}

void InventoryElement::Save() {
    _isDirty = false;
    if (Data == nullptr) return;
    GetWorld().Save().SetInt(_saveKey.empty() ? SaveKey() : _saveKey, _countInInventory);
}

void InventoryElement::OnCreate() {
    InventoryOwner::Join(*this);
    if (Data == nullptr) {
        Log::Warning("Inventory element has no Data; it holds nothing and saves nothing",
                     GetGameObject().Name());
        return;
    }
    _saveKey = SaveKey();
    // A wallet is never below zero in play (every spender asks CanBuy first), so a negative amount on
    // disk can only be damage; the store logs it and it reads as an empty wallet.
    const int32_t saved = GetWorld().Save().GetIntAtLeast(_saveKey, 0, 0);
    ApplyChange(saved);
    _isDirty = false;
}

void InventoryElement::OnUpdate() {
    const float delta = GetWorld().GetTime().DeltaTime();
    if (_isCountChangeCooldownActive) {
        _countChangeCooldownTimer += delta;
        if (_countChangeCooldownTimer >= COUNT_CHANGE_COOLDOWN) {
            _isCountChangeCooldownActive = false;
            OnCountChangedAfterCooldown.Invoke();
        }
    }
    _saveTimer += delta;
    if (_saveTimer >= SAVE_INTERVAL) {
        _saveTimer = 0.0f;
        Save();
    }
}

// The late hooks run inside the frame's write group, so a change is on disk together with whatever
// the same frame wrote for it (the area the money went into, the upgrade it bought).
void InventoryElement::OnLateUpdate() {
    if (_isDirty) Save();
}

void InventoryElement::OnDisable() {
    if (_isDirty) Save();
}

void InventoryElement::OnDestroy() {
    Save();
    InventoryOwner::Forget(*this);
}

void InventoryElement::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void InventoryElement::OnApplicationQuit() {
    Save();
}

void InventoryElement::Reflect(TypeBuilder<InventoryElement>& builder) {
    builder.Field("Data", &InventoryElement::Data)
        .Operation("AddResource", &InventoryElement::AddResource)
        .Operation("RemoveResource", &InventoryElement::RemoveResource)
        .Operation("SetResource", &InventoryElement::SetResource)
        .Operation("AddResourceForDebug", &InventoryElement::AddResourceForDebug);
}

}  // namespace halvorn

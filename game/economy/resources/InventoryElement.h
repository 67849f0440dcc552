#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ResourceSo;

// The amount of one resource type the player owns (the wallet for money), below an InventoryOwner.
// Every change calls OnCountChangedIndependentFromCooldown at once and OnCountChangedAfterCooldown once
// the count has been quiet for COUNT_CHANGE_COOLDOWN seconds. Amounts saturate at the int32 range.
//
// Saved under "<parent object name>_<Data.SaveKey>": loaded when created, and written at the end of
// every frame in which the count changed, every SAVE_INTERVAL seconds, when the app is paused or quits,
// and when destroyed. The world commits a frame's writes together, so money that moves from the wallet
// into an area in one frame is on disk in both places or in neither.
class InventoryElement : public Component, public LiveListed<InventoryElement> {
public:
    static constexpr float COUNT_CHANGE_COOLDOWN = 0.5f;
    static constexpr float SAVE_INTERVAL = 10.0f;

    Event<> OnCountChangedAfterCooldown;
    Event<> OnCountChangedIndependentFromCooldown;
    ResourceSo* Data = nullptr;

    static void Reflect(TypeBuilder<InventoryElement>& builder);

    int32_t CountInInventory() const { return _countInInventory; }
    void SetCountInInventory(int32_t count) { SetResource(count); }
    // Whether the count is at least `price`.
    bool CanBuy(int32_t price) const { return _countInInventory >= price; }
    void AddResource(int32_t count);
    void RemoveResource(int32_t count);
    void SetResource(int32_t count);
    void AddResourceForDebug(int32_t count);

    std::string SaveKey() const;
    // Writes the count now (inside the frame's write group when called during a frame).
    void Save();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ApplyChange(int64_t newCount);

    std::string _saveKey;
    int32_t _countInInventory = 0;
    bool _isCountChangeCooldownActive = false;
    float _countChangeCooldownTimer = 0.0f;
    float _saveTimer = 0.0f;
    bool _isDirty = false;
};

}  // namespace halvorn

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/economy/unlock/PaymentArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoxCollider;
class CooldownObjectData;
class RichTextLabel;

// A paid action on the ground that can be bought again: paid (or advertised) exactly as an unlock area
// is, it fires OnUse and then rests, price hidden and trigger off, until the game starts its cooldown;
// once that has run out it is offered again. Nothing of it is saved.
class CooldownObject : public PaymentArea {
public:
    ::halvorn::CooldownObjectData* CooldownObjectData = nullptr;
    ResponseList OnUse;
    // The price, or the time left while cooling down.
    Ref<RichTextLabel> CostText;
    // Its trigger volume: off while used and while cooling down.
    Ref<BoxCollider> Collider;
    ResourceSo* ResourceType = nullptr;

    static void Reflect(TypeBuilder<CooldownObject>& builder);

    // Performs the action; also the reward of its advert.
    void Use();
    // Only after a use: shows the price again and counts the cooldown down from the start.
    void StartCooldown();
    bool IsActivated() const { return _isActivated; }
    bool IsOnCooldown() const { return _isOnCooldown; }

    void OnUpdate() override;

protected:
    bool IsOffered() const override;
    const ResourceSo* Currency() const override;
    void SetUp() override;
    void OnPaidInFull() override;
    void OnAdvertGranted() override;
    std::string AdvertEventKey() const override;
    void UpdateCostUI() override;

private:
    float Cooldown() const;
    std::string EventKey() const;

    bool _isOnCooldown = false;
    bool _isActivated = false;
    float _elapsedTime = 0.0f;
};

}  // namespace halvorn

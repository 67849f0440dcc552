#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class InventoryElement;
class ResourceSo;
class RichTextLabel;

// Shows the amount of one resource type with its inline icon ("1250<sprite=0>"), refreshed at every
// change while enabled. It finds the inventory element on its first frame, once every element of the
// scene has joined the registry.
class InventoryUiElement : public Component {
public:
    ResourceSo* ResourceData = nullptr;
    Ref<RichTextLabel> Text;

    static void Reflect(TypeBuilder<InventoryUiElement>& builder);

    // Shows `amount` less than the inventory holds until it is released again: money credited at once
    // whose notes are still flying in counts up as they land.
    void HoldBack(int32_t amount);
    void Release(int32_t amount);
    void ReleaseAll();
    int32_t Shown() const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateText();

    Ref<InventoryElement> _resourceHolder;
    int64_t _heldBack = 0;
    bool _isInitialized = false;
    bool _isSubscribed = false;
};

}  // namespace halvorn

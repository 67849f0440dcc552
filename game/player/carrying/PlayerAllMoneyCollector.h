#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IntRef;
class InventoryElement;
class PlayerStackArea;
class RichTextLabel;

// Credits all the player's loose money at once (the notes lying in the field and those on the back),
// counting it up on a label first. The notes it pays for are taken out of the world when it credits
// them, so that the same money cannot be picked up and paid again.
class PlayerAllMoneyCollector : public Component {
public:
    static constexpr float COUNT_DURATION = 2.0f;
    static constexpr float HIDE_DELAY = 0.5f;

    // The notes lying collectible in the world: the counter the money notes keep themselves.
    IntRef* DroppedMoneyCount = nullptr;
    Ref<RichTextLabel> MoneyText;
    Ref<InventoryElement> MoneyInventoryElement;
    Ref<PlayerStackArea> MoneyStackArea;

    static void Reflect(TypeBuilder<PlayerAllMoneyCollector>& builder);

    // Remembers the notes lying around plus those in the pile, for a later CollectMoney.
    void SaveCurrentDroppedMoneyCount();
    void ResetSavedCount();
    // Counts the remembered notes (or, with none remembered, the present ones) up on MoneyText over
    // COUNT_DURATION, then credits them.
    void CollectMoney();
    int32_t SavedCount() const { return _moneyCount; }

    void OnDestroy() override;

private:
    void ShowCount(float notes);
    void FinishCollecting();
    // Returns the notes just paid for to the pool: those lying collectible in the world and the pile's.
    void RemovePaidNotes();

    int32_t _moneyCount = 0;
    TweenHandle _countTween;
    TweenHandle _hideCall;
};

}  // namespace halvorn

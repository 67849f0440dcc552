/*
 * Pays out loose money in stages that share _moneyCount. SaveCurrentDroppedMoneyCount fills it,
 * CollectMoney animates a label up to it, and FinishCollecting credits it, removes the notes and
 * clears it. Saving early is optional, since CollectMoney counts for itself when nothing is saved.
 */
#include "game/player/carrying/PlayerAllMoneyCollector.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"
#include "game/framework/MoneyFormat.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

// Negative counts are treated as zero, so a counter of -2 with 5 carried notes saves 5, and 7
// lying with 5 carried saves 12. The sum saturates instead of overflowing.
void PlayerAllMoneyCollector::SaveCurrentDroppedMoneyCount() {
    const int32_t lying = DroppedMoneyCount != nullptr ? std::max(DroppedMoneyCount->Value(), 0) : 0;
    const PlayerStackArea* pile = MoneyStackArea.Get();
    const int32_t carried = pile != nullptr ? std::max(pile->CountInStack, 0) : 0;
    _moneyCount = Mathf::SaturatingAdd(lying, carried);
}

void PlayerAllMoneyCollector::ResetSavedCount() {
    _moneyCount = 0;
    if (DroppedMoneyCount != nullptr) DroppedMoneyCount->SetValue(0);
}

void PlayerAllMoneyCollector::CollectMoney() {
    // A saved count takes precedence over what is lying around now.
    if (_moneyCount <= 0) SaveCurrentDroppedMoneyCount();
    // A repeated call starts the count over. The old count must not finish beside the new one and
    // credit the same notes twice, and a pending hide must not switch the label off halfway.
    _countTween.Kill();
    _hideCall.Kill();
    if (RichTextLabel* label = MoneyText.Get()) label->GetGameObject().SetActive(true);
    // The tween callbacks hold a handle rather than this, so they do nothing if the component is
    // gone.
    Ref<PlayerAllMoneyCollector> self = Handle<PlayerAllMoneyCollector>();
    _countTween = GetWorld()
                      .Tweens()
                      .Value(0.0f, static_cast<float>(_moneyCount), COUNT_DURATION,
                             [self](float notes) {
                                 if (PlayerAllMoneyCollector* collector = self.Get())
                                     collector->ShowCount(notes);
                             })
                      .SetEase(Ease::OutQuad)
                      .SetTarget(static_cast<const Component*>(this))
                      .OnComplete([self] {
                          if (PlayerAllMoneyCollector* collector = self.Get()) collector->FinishCollecting();
                      });
}

void PlayerAllMoneyCollector::ShowCount(float notes) {
    RichTextLabel* label = MoneyText.Get();
    if (label == nullptr) return;
    // The tween passes fractional notes, and the product is rounded only at the end. At a banknote
    // value of 5, 2.4 notes show as 12.
    const float amount = static_cast<float>(RemoteManager::Of(GetWorld()).BanknoteValue) * notes;
    label->SetText(MoneyFormat::Default(Mathf::RoundToInt(amount)));
}

void PlayerAllMoneyCollector::FinishCollecting() {
    _countTween = TweenHandle();
    InventoryElement* wallet = MoneyInventoryElement.Get();
    if (wallet == nullptr) {
        // The count is kept and the notes stay where they are, so nothing is lost.
        EditorDebug::LogWarning("PlayerAllMoneyCollector has no MoneyInventoryElement to credit",
                                &GetGameObject());
        return;
    }
    // Must come before _moneyCount is cleared: 12 notes at a value of 5 credit 60. The
    // multiplication saturates, so a huge count cannot wrap to a negative credit.
    wallet->AddResource(Mathf::SaturatingMultiply(_moneyCount, RemoteManager::Of(GetWorld()).BanknoteValue));
    RemovePaidNotes();
    _moneyCount = 0;
    // Written after RemovePaidNotes, so whatever the departing notes do to the counter, it ends at
    // zero.
    if (DroppedMoneyCount != nullptr) DroppedMoneyCount->SetValue(0);
    Ref<RichTextLabel> label = MoneyText;
    // Captures the label itself, so the one just shown is hidden even if MoneyText changes during
    // the delay. Real time keeps the delay the same in a slowed game.
    _hideCall = GetWorld().Tweens().DelayedCall(
        HIDE_DELAY,
        [label] {
            if (RichTextLabel* shown = label.Get()) shown->GetGameObject().SetActive(false);
        },
        TweenClock::Real);
}

void PlayerAllMoneyCollector::RemovePaidNotes() {
    // Without a counter no lying notes were counted, so none are taken.
    if (DroppedMoneyCount != nullptr) {
        for (CollectibleResource* lying : GetWorld().LiveObjectsOfType<CollectibleResource>()) {
            ResourceObject* note = lying->MyObject();
            // Takes just the collectible notes that report to this same counter. Other resources,
            // and notes already collected, stay in the world.
            if (!lying->IsCollectible || note == nullptr || !note->CheckTotalSpawnCount ||
                note->TotalSpawnedCount != DroppedMoneyCount)
                continue;
            lying->Collect();
            note->Despawn();
        }
    }
    if (PlayerStackArea* pile = MoneyStackArea.Get()) {
        for (ResourceObject* carried : pile->GetAllResourcesInStack()) carried->Despawn();
    }
}

void PlayerAllMoneyCollector::OnDestroy() {
    // Stops a running count, so a destroyed collector credits nothing.
    _countTween.Kill();
    _hideCall.Kill();
}

void PlayerAllMoneyCollector::Reflect(TypeBuilder<PlayerAllMoneyCollector>& builder) {
    builder.Field("DroppedMoneyCount", &PlayerAllMoneyCollector::DroppedMoneyCount)
        .Field("MoneyText", &PlayerAllMoneyCollector::MoneyText)
        .Field("MoneyInventoryElement", &PlayerAllMoneyCollector::MoneyInventoryElement)
        .Field("MoneyStackArea", &PlayerAllMoneyCollector::MoneyStackArea)
        .Operation("SaveCurrentDroppedMoneyCount", &PlayerAllMoneyCollector::SaveCurrentDroppedMoneyCount)
        .Operation("ResetSavedCount", &PlayerAllMoneyCollector::ResetSavedCount)
        .Operation("CollectMoney", &PlayerAllMoneyCollector::CollectMoney);
}

}  // namespace halvorn

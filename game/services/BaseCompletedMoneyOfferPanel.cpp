#include "game/services/BaseCompletedMoneyOfferPanel.h"

#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void BaseCompletedMoneyOfferPanel::OnEnable() {
    if (MoneyCountOnTheGround != nullptr) {
        MoneyCountOnTheGround->OnValueChanged.Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        _listeningToGround = MoneyCountOnTheGround;
    } else {
        EditorDebug::LogWarning("BaseCompletedMoneyOfferPanel has no MoneyCountOnTheGround",
                                &GetGameObject());
    }
    const Transform* node = PlayerMoneyStackArea != nullptr ? PlayerMoneyStackArea->Value() : nullptr;
    StackArea* stack = node != nullptr ? node->GetGameObject().GetComponent<StackArea>() : nullptr;
    if (stack != nullptr) {
        stack->OnStackAdded.Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        stack->OnStackRemoved.Subscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        _stackArea = stack->Handle<StackArea>();
    } else {
        EditorDebug::LogWarning(
            "BaseCompletedMoneyOfferPanel found no stack area through PlayerMoneyStackArea",
            &GetGameObject());
    }
    UpdateText();
}

void BaseCompletedMoneyOfferPanel::OnDisable() {
    if (_listeningToGround != nullptr) {
        _listeningToGround->OnValueChanged.Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        _listeningToGround = nullptr;
    }
    if (StackArea* stack = _stackArea.Get()) {
        stack->OnStackAdded.Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
        stack->OnStackRemoved.Unsubscribe(this, &BaseCompletedMoneyOfferPanel::UpdateText);
    }
    _stackArea = Ref<StackArea>();
}

void BaseCompletedMoneyOfferPanel::UpdateText() {
    RichTextLabel* label = MoneyAmountText.Get();
    if (label == nullptr) return;
    const int64_t onTheGround = MoneyCountOnTheGround != nullptr ? MoneyCountOnTheGround->Value() : 0;
    const StackArea* stack = _stackArea.Get();
    const int64_t inTheStack = stack != nullptr ? stack->CountInStack : 0;
    label->SetText("+" + FormatInt((onTheGround + inTheStack) * RemoteManager::BanknoteValue) + "<sprite=0>");
}

void BaseCompletedMoneyOfferPanel::Reflect(TypeBuilder<BaseCompletedMoneyOfferPanel>& builder) {
    builder.Field("MoneyCountOnTheGround", &BaseCompletedMoneyOfferPanel::MoneyCountOnTheGround)
        .Field("MoneyAmountText", &BaseCompletedMoneyOfferPanel::MoneyAmountText)
        .Field("PlayerMoneyStackArea", &BaseCompletedMoneyOfferPanel::PlayerMoneyStackArea)
        .Operation("UpdateText", &BaseCompletedMoneyOfferPanel::UpdateText);
}

}  // namespace halvorn

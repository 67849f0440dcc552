#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IntRef;
class RichTextLabel;
class ICountedStack;
class TransformRef;

// The offer, once a base is completed, to collect with a rewarded video all the money still lying
// around: it shows "+" and what the banknotes on the ground and in the player's money stack are worth,
// then the money icon, and keeps that current while it is enabled. Its rewarded button does the
// collecting (its OnSuccessful is wired in the scene).
class BaseCompletedMoneyOfferPanel : public Component {
public:
    IntRef* MoneyCountOnTheGround = nullptr;
    Ref<RichTextLabel> MoneyAmountText;
    TransformRef* PlayerMoneyStackArea = nullptr;

    static void Reflect(TypeBuilder<BaseCompletedMoneyOfferPanel>& builder);

    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

private:
    IntRef* _listeningToGround = nullptr;
    Ref<ICountedStack> _stack;
};

}  // namespace halvorn

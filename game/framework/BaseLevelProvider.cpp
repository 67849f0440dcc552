#include "game/framework/BaseLevelProvider.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"

namespace halvorn {

void BaseLevelProvider::Reflect(TypeBuilder<BaseLevelProvider>& builder) {
    builder.Field("BaseLevel", &BaseLevelProvider::BaseLevel)
        .Field("CurrentBaseLevelProviderRef", &BaseLevelProvider::CurrentBaseLevelProviderRef)
        .Field("BaseLevelRef", &BaseLevelProvider::BaseLevelRef);
}

bool BaseLevelProvider::IsCurrentBase() const {
    return BaseLevelRef != nullptr && BaseLevelRef->Value() == BaseLevel;
}

void BaseLevelProvider::OnEnable() {
    if (BaseLevelRef == nullptr || !_levelSubscription.IsNone()) return;
    _levelSubscription =
        BaseLevelRef->OnValueChanged.Subscribe([this] { PublishIfCurrent(); }, GetHandleId());
}

void BaseLevelProvider::OnStart() {
    PublishIfCurrent();
}

void BaseLevelProvider::OnDisable() {
    if (BaseLevelRef != nullptr) BaseLevelRef->OnValueChanged.Unsubscribe(_levelSubscription);
    _levelSubscription = {};
}

void BaseLevelProvider::PublishIfCurrent() {
    // Every base's root starts; only the one being played may claim to be the current base.
    if (CurrentBaseLevelProviderRef != nullptr && IsCurrentBase())
        CurrentBaseLevelProviderRef->SetValue(&GetTransform());
}

}  // namespace halvorn

#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class IntRef;
class TransformRef;

// The root of one base says which base it is. Objects of the base find it among their parents to build
// keys and tests on their own base's number rather than on the base the player happens to be at. While
// the current base level is this base's, its transform is the one published as the current base.
class BaseLevelProvider : public Component {
public:
    int32_t BaseLevel = 1;
    TransformRef* CurrentBaseLevelProviderRef = nullptr;
    IntRef* BaseLevelRef = nullptr;

    static void Reflect(TypeBuilder<BaseLevelProvider>& builder);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool IsCurrentBase() const;

private:
    void PublishIfCurrent();

    SubscriptionToken _levelSubscription;
};

}  // namespace halvorn

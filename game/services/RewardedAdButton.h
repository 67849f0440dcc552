#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Button;
class IntRef;

// A panel's button that asks for a rewarded video and answers the paid reward with OnSuccessful. With
// QuarrowEvent it reports "rewarded_tapped_" + EventText on a press and "rewarded_completed_" +
// EventText when the reward is paid, at CurrentLevelIndex. A reward that arrives after the button is
// gone is dropped.
class RewardedAdButton : public Component {
public:
    bool CloseAfterReward = false;
    ResponseList OnSuccessful;
    bool QuarrowEvent = false;  // whether the press and the reward send their analytics events
    std::string EventText;
    IntRef* CurrentLevelIndex = nullptr;

    static void Reflect(TypeBuilder<RewardedAdButton>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    void Rewarded();
    int32_t LevelIndex() const;

    Ref<Button> _button;
};

}  // namespace halvorn

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Button;

// The feel of a press: while the finger is down on an interactable button it sinks to PRESSED_SCALE with
// a medium tap of the haptics; when it lifts it springs back to full size. A button that cannot be
// pressed answers nothing.
class ButtonClickFeedbacks : public Component {
public:
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr float RELEASE_SECONDS = 0.2f;
    static constexpr float RELEASE_OVERSHOOT = 6.0f;

    static void Reflect(TypeBuilder<ButtonClickFeedbacks>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Down();
    void Up();

    Ref<Button> _button;
};

// Only the haptic tap of a press on an interactable button.
class ButtonClickHaptic : public Component {
public:
    static void Reflect(TypeBuilder<ButtonClickHaptic>& builder);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Down();

    Ref<Button> _button;
};

}  // namespace halvorn

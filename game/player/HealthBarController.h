#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class PlayerHealth;
class ProgressBar;
class RichTextLabel;
class TransformRef;

// The bar and number over the player's head, refreshed every frame from the player's health.
class HealthBarController : public Component {
public:
    Ref<ProgressBar> HealthBar;
    TransformRef* Player = nullptr;
    Ref<RichTextLabel> HealthText;

    static void Reflect(TypeBuilder<HealthBarController>& builder);

    void OnStart() override;
    void OnUpdate() override;

    // Bound to the base entry: a player walking in unhurt needs no bar.
    void CloseHealthBarOnEntryIfFull();

private:
    void Refresh();

    Ref<PlayerHealth> _playerHealth;
};

}  // namespace halvorn

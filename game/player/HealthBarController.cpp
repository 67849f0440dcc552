/*
 * Ties a health bar and a text label to the player's health. On start it follows Player to the
 * PlayerHealth on the same object and keeps a handle, and from then on each frame pulls the
 * current values through that handle. Nothing is pushed from the health side, so a missing or lost
 * reference just leaves the display unchanged.
 */
#include "game/player/HealthBarController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/TransformRef.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/ProgressBar.h"

namespace halvorn {

void HealthBarController::OnStart() {
    const Transform* player = Player != nullptr ? Player->Value() : nullptr;
    PlayerHealth* health = player != nullptr ? player->GetGameObject().GetComponent<PlayerHealth>() : nullptr;
    if (health == nullptr) {
        Log::Warning("HealthBarController found no PlayerHealth on its Player; the bar stays as it is",
                     GetGameObject().Name());
        return;
    }
    // OnUpdate and the base entry both go through this handle. When the search above fails it
    // stays unset, and both return early.
    _playerHealth = health->Handle<PlayerHealth>();
    Refresh();
}

void HealthBarController::OnUpdate() {
    Refresh();
}

void HealthBarController::CloseHealthBarOnEntryIfFull() {
    const PlayerHealth* health = _playerHealth.Get();
    ProgressBar* bar = HealthBar.Get();
    if (health == nullptr || bar == nullptr) return;
    // Exactly full: a player a fraction short still sees its bar fill up.
    if (health->CurrentHealth() == health->MaxHealth) bar->GetGameObject().SetActive(false);
}

void HealthBarController::Refresh() {
    const PlayerHealth* health = _playerHealth.Get();
    if (health == nullptr) return;
    // The label and the bar are looked up separately, so either works without the other. The label
    // shows the absolute health, the bar its normalized share.
    if (RichTextLabel* text = HealthText.Get()) text->SetText(FormatGeneral(health->CurrentHealth()));
    if (ProgressBar* bar = HealthBar.Get()) bar->SetProgress(health->NormalizedHealth());
}

void HealthBarController::Reflect(TypeBuilder<HealthBarController>& builder) {
    builder.Field("HealthBar", &HealthBarController::HealthBar)
        .Field("Player", &HealthBarController::Player)
        .Field("HealthText", &HealthBarController::HealthText)
        .Operation("CloseHealthBarOnEntryIfFull", &HealthBarController::CloseHealthBarOnEntryIfFull);
}

}  // namespace halvorn

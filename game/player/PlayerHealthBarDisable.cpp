/*
 * Deactivates the game object that holds the health bar, through an operation that Reflect exposes
 * by name.
 */
#include "game/player/PlayerHealthBarDisable.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/HealthBarController.h"

namespace halvorn {

void PlayerHealthBarDisable::DisableHealthBar() {
    HealthBarController* bar = HealthBar.Get();
    // A missing bar or one already inactive is left alone, so repeated calls do nothing.
    if (bar != nullptr && bar->GetGameObject().ActiveSelf()) bar->GetGameObject().SetActive(false);
}

void PlayerHealthBarDisable::Reflect(TypeBuilder<PlayerHealthBarDisable>& builder) {
    builder.Field("HealthBar", &PlayerHealthBarDisable::HealthBar)
        .Operation("DisableHealthBar", &PlayerHealthBarDisable::DisableHealthBar);
}

}  // namespace halvorn

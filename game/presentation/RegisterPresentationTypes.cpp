/*
 * Registers the presentation components, from progress bars and settings rows to sound players,
 * with the TypeRegistry it is given. Effects have a list of their own, which RegisterEffectTypes
 * adds from inside this call, so a caller need not register them separately. Each string here
 * repeats its class name exactly, including the differing capitals of UIColorize and
 * UiColorizeGroup.
 */
#include "game/presentation/RegisterPresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/ProgressBar.h"
#include "game/presentation/audio/AmbienceMusic.h"
#include "game/presentation/audio/AudioClipPlayer.h"
#include "game/presentation/audio/BaseEnterExitSoundController.h"
#include "game/presentation/audio/FootstepSoundController.h"
#include "game/presentation/effects/RegisterEffectTypes.h"
#include "game/presentation/ui/ButtonClickFeedbacks.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/MainCanvas.h"
#include "game/presentation/ui/MutedBadge.h"
#include "game/presentation/ui/ProgressBarStepper.h"
#include "game/presentation/ui/RefValueProgressBar.h"
#include "game/presentation/ui/RefValueText.h"
#include "game/presentation/ui/SettingsPanelController.h"
#include "game/presentation/ui/SettingsRows.h"
#include "game/presentation/ui/SettingsToggleRow.h"
#include "game/presentation/ui/UIColorize.h"
#include "game/presentation/ui/UIObjectFollower.h"
#include "game/presentation/ui/UseCountContainer.h"

namespace halvorn {

// Register is a template and needs the full class, hence the includes above. More classes are
// registered than component headers included, so some headers supply several; look there before
// adding an include for a new line.
void RegisterPresentationTypes(TypeRegistry& registry) {
    registry.Register<ProgressBar>("ProgressBar");
    RegisterEffectTypes(registry);

    // The widgets of the ui headers. The strings are plain literals that the compiler does not
    // compare with the class, so renaming a class leaves its string as it was.
    registry.Register<SettingsToggleRow>("SettingsToggleRow");
    registry.Register<MusicToggleRow>("MusicToggleRow");
    registry.Register<SfxToggleRow>("SfxToggleRow");
    registry.Register<HapticsToggleRow>("HapticsToggleRow");
    registry.Register<SettingsPanelController>("SettingsPanelController");
    registry.Register<MutedBadge>("MutedBadge");
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<FloatingText>("FloatingText");
    registry.Register<ProgressBarStepper>("ProgressBarStepper");
    registry.Register<RefValueProgressBar>("RefValueProgressBar");
    registry.Register<RefValueText>("RefValueText");
    registry.Register<UIColorize>("UIColorize");
    registry.Register<UiColorizeGroup>("UiColorizeGroup");
    registry.Register<ButtonClickFeedbacks>("ButtonClickFeedbacks");
    registry.Register<ButtonClickHaptic>("ButtonClickHaptic");
    registry.Register<UseCountContainer>("UseCountContainer");
    registry.Register<UseCountIcon>("UseCountIcon");
    registry.Register<UIObjectFollower>("UIObjectFollower");
    registry.Register<PanelCloseButton>("PanelCloseButton");

    // The components from the audio headers come last; no line in this function uses the result of
    // an earlier one.
    registry.Register<AudioClipPlayer>("AudioClipPlayer");
    registry.Register<BaseEnterExitSoundController>("BaseEnterExitSoundController");
    registry.Register<FootstepSoundController>("FootstepSoundController");
    registry.Register<AmbienceMusic>("AmbienceMusic");
    registry.Register<OutsideAmbienceMusic>("OutsideAmbienceMusic");
}

}  // namespace halvorn

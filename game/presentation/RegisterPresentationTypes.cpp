#include "game/presentation/RegisterPresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/ProgressBar.h"
#include "game/presentation/audio/AmbienceMusic.h"
#include "game/presentation/audio/AudioClipPlayer.h"
#include "game/presentation/audio/BaseEnterExitSoundController.h"
#include "game/presentation/audio/FootstepSoundController.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/MainCanvas.h"
#include "game/presentation/ui/MutedBadge.h"
#include "game/presentation/ui/SettingsPanelController.h"
#include "game/presentation/ui/SettingsRows.h"
#include "game/presentation/ui/SettingsToggleRow.h"

namespace halvorn {

void RegisterPresentationTypes(TypeRegistry& registry) {
    registry.Register<ProgressBar>("ProgressBar");

    registry.Register<SettingsToggleRow>("SettingsToggleRow");
    registry.Register<MusicToggleRow>("MusicToggleRow");
    registry.Register<SfxToggleRow>("SfxToggleRow");
    registry.Register<HapticsToggleRow>("HapticsToggleRow");
    registry.Register<SettingsPanelController>("SettingsPanelController");
    registry.Register<MutedBadge>("MutedBadge");
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<FloatingText>("FloatingText");

    registry.Register<AudioClipPlayer>("AudioClipPlayer");
    registry.Register<BaseEnterExitSoundController>("BaseEnterExitSoundController");
    registry.Register<FootstepSoundController>("FootstepSoundController");
    registry.Register<AmbienceMusic>("AmbienceMusic");
    registry.Register<OutsideAmbienceMusic>("OutsideAmbienceMusic");
}

}  // namespace halvorn

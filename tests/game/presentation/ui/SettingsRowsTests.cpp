/*
 * Checks the music, sound and haptics switches of the settings panel. A table of cases combines a
 * saved choice, the remote default and the remote on/off flag, and states both what the row should
 * show and whether the channel really works. A second test toggles each row in one world and loads
 * it again in a new world over the same save folder, as a restart would.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/save/SaveStore.h"
#include "engine/services/ServiceSlot.h"
#include "engine/ui/Button.h"
#include "game/presentation/ui/SettingsPanelController.h"
#include "game/presentation/ui/SettingsRows.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Picks which row component MakeRow builds and which service Effective asks.
enum class Row { Music, Sound, Haptics };

// One starting state and its expected result. ExpectOn is the player's choice as the row shows it,
// while ExpectEffective also takes the remote flag into account. So a saved "on" with RemoteActive
// false expects true and false: the choice is kept, though nothing plays.
struct RowCase {
    const char* Name;
    Row Kind;
    // Empty means nothing was saved, as on a fresh install.
    std::optional<bool> Saved;
    bool RemoteOnByDefault;
    bool RemoteActive;  // IS_SOUNDS_ACTIVE or IS_HAPTICS_ACTIVE
    bool ExpectOn;
    bool ExpectEffective;  // the channel sounds, or haptics play
};

// Music and sound follow the remote default; haptics do not and start on.
const RowCase CASES[] = {
    {"FreshMusicStartsMuted", Row::Music, std::nullopt, false, true, false, false},
    {"FreshMusicFollowsARemoteOn", Row::Music, std::nullopt, true, true, true, true},
    {"SavedMusicOnBeatsTheRemoteDefault", Row::Music, true, false, true, true, true},
    {"SavedMusicOff", Row::Music, false, true, true, false, false},
    {"FreshSoundStartsMuted", Row::Sound, std::nullopt, false, true, false, false},
    {"SoundOnButSoundsInactiveStaysMuted", Row::Sound, true, false, false, true, false},
    {"FreshHapticsStartOn", Row::Haptics, std::nullopt, false, true, true, true},
    {"SavedHapticsOff", Row::Haptics, false, false, true, false, false},
    {"HapticsOnButInactiveDoNotPlay", Row::Haptics, true, false, false, true, false},
};

class SettingsRows : public testing::WorldTest, public ::testing::WithParamInterface<RowCase> {
protected:
    RecordingAudioDevice audio;
    // Declared after audio so that it is destroyed first, and the service slot never points at a
    // dead device.
    ScopedService<AudioDevice> installed{audio};

    // Builds one row with its two buttons under the given panel. The world is a parameter because
    // the restart test makes its own. Nothing is loaded here: the caller either calls Load or lets
    // the panel controller do it.
    SettingsToggleRow& MakeRow(World& in, Row kind, GameObject& panel) {
        GameObject& row = in.CreateObject("Row", &panel.GetTransform());
        GameObject& on = in.CreateObject("Turn On", &row.GetTransform());
        GameObject& off = in.CreateObject("Turn Off", &row.GetTransform());
        SettingsToggleRow* made = nullptr;
        switch (kind) {
            case Row::Music:
                made = &row.AddComponent<MusicToggleRow>();
                made->OnByDefaultFromRemote = true;
                break;
            case Row::Sound:
                made = &row.AddComponent<SfxToggleRow>();
                made->OnByDefaultFromRemote = true;
                break;
            case Row::Haptics:
                made = &row.AddComponent<HapticsToggleRow>();
                break;
        }
        // The same key serves each kind, which works because a world here holds a single row.
        made->SaveKey = "Setting";
        made->TurnOnButton = on.AddComponent<Button>().Handle<Button>();
        made->TurnOffButton = off.AddComponent<Button>().Handle<Button>();
        return *made;
    }

    // Asks the service itself, not the row. Music and sound are read from the recording device,
    // which outlives a single world; haptics belong to the world passed in.
    bool Effective(World& in, Row kind) const {
        switch (kind) {
            case Row::Music:
                return !audio.IsMusicMuted();
            case Row::Sound:
                return !audio.IsSoundMuted();
            case Row::Haptics:
                return Haptics::Of(in).IsEnabled();
        }
        // Not reached for the three kinds above; it gives the function a value on every path.
        return false;
    }
};

TEST_P(SettingsRows, LoadAppliesTheSavedOrDefaultChoiceAndShowsTheOtherButton) {
    const RowCase& c = GetParam();
    // Remote values and the save must be set before the panel is switched on below, since loading
    // reads them.
    RemoteTuning& remote = RemoteManager::Of(world);
    remote.IsSoundsOnByDefault = c.RemoteOnByDefault;
    remote.IsSoundsActive = c.RemoteActive;
    remote.IsHapticsActive = c.RemoteActive;
    // Without a saved choice the key stays absent, so the default is what gets tested.
    if (c.Saved) world.Save().SetBool("Setting", *c.Saved);
    // The panel starts hidden, as in the HUD: its rows are loaded all the same.
    GameObject& holder = Make("Settings");
    holder.SetActive(false);
    SettingsToggleRow& row = MakeRow(world, c.Kind, holder);
    holder.AddComponent<SettingsPanelController>();
    GameObject& root = Make("HUD");
    holder.GetTransform().SetParent(&root.GetTransform());
    // The test never calls Load; the controller has to do it for the rows under its panel.
    holder.SetActive(true);

    EXPECT_EQ(row.IsOn(), c.ExpectOn);
    EXPECT_EQ(Effective(world, c.Kind), c.ExpectEffective);
    // The button offers the opposite of the current state: a row that is on shows Turn Off.
    EXPECT_EQ(row.TurnOffButton.Get()->GetGameObject().ActiveSelf(), c.ExpectOn);
    EXPECT_EQ(row.TurnOnButton.Get()->GetGameObject().ActiveSelf(), !c.ExpectOn);
    // Holds for the fresh cases too, so loading has to write the default it picked.
    EXPECT_TRUE(world.Save().HasKey("Setting"));
    // The fallback is the opposite of the expected value, so a missing entry cannot pass as a
    // right one.
    EXPECT_EQ(world.Save().GetBool("Setting", !c.ExpectOn), c.ExpectOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRows, ::testing::ValuesIn(CASES),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// A separate suite for a plain TEST_F: it has no parameter, so GetParam must not be called in it.
class SettingsRestart : public SettingsRows {};

TEST_F(SettingsRestart, ATappedChoiceSurvivesARestartForEachRow) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "halvorn-settings-restart";
    for (Row kind : {Row::Music, Row::Sound, Row::Haptics}) {
        // The kinds share one save key, so a leftover folder would hand one row's choice to the
        // next. It also clears what a run that stopped early left behind.
        std::filesystem::remove_all(folder);
        bool first = false;
        {
            // Lives in its own block so that it is gone before the second world opens the folder.
            // The test never saves by hand: the choice must reach the disk by the end of the
            // block.
            World before;
            before.SetSaveStore(SaveStore::OpenInDirectory(folder));
            GameObject& panel = before.CreateObject("Panel");
            SettingsToggleRow& row = MakeRow(before, kind, panel);
            row.Load();
            // The default is read rather than assumed, so the test holds whichever way a row
            // starts.
            first = row.IsOn();
            // The visible button is the one that changes the setting (content binds it to Toggle).
            Button* shown = first ? row.TurnOffButton.Get() : row.TurnOnButton.Get();
            ASSERT_TRUE(shown->GetGameObject().ActiveSelf());
            row.Toggle();
            ASSERT_NE(row.IsOn(), first);
        }
        World after;
        after.SetSaveStore(SaveStore::OpenInDirectory(folder));
        GameObject& panel = after.CreateObject("Panel");
        SettingsToggleRow& row = MakeRow(after, kind, panel);
        row.Load();
        EXPECT_EQ(row.IsOn(), !first) << static_cast<int>(kind);
        EXPECT_EQ(Effective(after, kind), !first) << static_cast<int>(kind);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvorn

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/ProjectPhysicsSettings.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/RegisterGameTypes.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/services/AdHandler.h"

namespace halvorn {
namespace {

constexpr int STARTUP_SCENE = 0;
constexpr int BASE_SCENE = 3;
constexpr float FRAME = 1.0f / 60.0f;

// The game's own content folder, read the way the game reads it, into a world with physics.
class Base1Content : public ::testing::Test {
protected:
    TypeRegistry registry;
    ContentSource source = ContentSource::FromDirectory(std::filesystem::path(HALVORN_SOURCE_DIR) / "assets");
    ContentReport report;
    ProjectSettings settings;
    LogCapture log;
    std::optional<World> world;

    Base1Content() {
        RegisterGameTypes(registry);
        settings = LoadProjectSettings(source, registry, report);
        // As the game does before any scene: the advert service needs the project's keys.
        _servicesBefore = AdHandler::SetServiceSettings(settings.Services);
        world.emplace(WorldSettings{.FixedDeltaTime = settings.FixedStep});
        world->AddModule<PhysicsWorld>(*world, PhysicsSettingsOf(settings));
        ContentLoader(*world, registry, &settings).LoadLibrary(source, report);
    }
    void TearDown() override {
        world.reset();
        AdHandler::SetServiceSettings(_servicesBefore);
    }

    void LoadScene(int buildIndex) {
        const std::string file(settings.SceneFile(buildIndex));
        ContentLoader(*world, registry, &settings).LoadScene({file, source.Read(file).ValueOr("")}, report);
    }
    void Seconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += FRAME) world->Tick(FRAME);
    }
    bool IsActive(const std::string& name) const { return world->FindObject(name) != nullptr; }
    std::string Logged() const {
        std::string lines;
        for (const LogEntry& entry : log.Entries()) {
            lines += Log::FormatLine(entry.Level, entry.Message, entry.Context) + "\n";
        }
        return lines;
    }

private:
    ServiceSettings _servicesBefore;
};

TEST_F(Base1Content, TheStartupAndBaseScenesLoadAndRunWithoutAProblem) {
    for (int scene : {STARTUP_SCENE, BASE_SCENE}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        Seconds(3);
        EXPECT_TRUE(report.Empty()) << report.ToString();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << Logged();
        world->UnloadScene();
    }
}

TEST_F(Base1Content, TheBaseHasThePlacesOthersFillIn) {
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    GameObject* hud = world->FindObject("HUD");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetTransform().Parent(), nullptr);
    GameObject* weapons = world->FindObject("Weapons");
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->GetTransform().Parent(), &world->FindObject("Player")->GetTransform());
    // The wallet's keys are the ones every scene with the player shares.
    InventoryElement* wallet = world->FindObject("Money")->GetComponent<InventoryElement>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->SaveKey(), "PlayerInventory_MONEY");
}

TEST_F(Base1Content, ANewPlayerMeetsTheFirstAreasAndTheNextTierOpensWithTheTent) {
    LoadScene(BASE_SCENE);
    Seconds(3);
    EXPECT_TRUE(IsActive("Turret1"));  // given at the start
    for (const char* area : {"Turret2Area", "MineArea", "TentArea"}) EXPECT_TRUE(IsActive(area)) << area;
    for (const char* area : {"PlayerUpgradesArea", "Turret3Area", "Turret4Area"}) {
        EXPECT_FALSE(IsActive(area)) << area;
    }
    EXPECT_FALSE(IsActive("SoldierTent"));
}

TEST_F(Base1Content, BoughtAreasComeBackOnTheNextStart) {
    SaveStore& store = world->Save();
    store.SetBool("B1_TENT", true);
    store.SetBool("B1_TURRET_3", true);
    LoadScene(BASE_SCENE);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Each tier comes back one replay after the tier that opens it.
    Seconds(2 * UnlockArea::UNLOCKED_REPLAY_DELAY + 1.5f);
    for (const char* shown :
         {"SoldierTent", "Turret3", "PlayerUpgradesArea", "WeaponStandArea", "Turret4Area"}) {
        EXPECT_TRUE(IsActive(shown)) << shown;
    }
    EXPECT_FALSE(IsActive("Turret4"));
    EXPECT_FALSE(IsActive("PlayerUpgradePad"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Logged();
}

}  // namespace
}  // namespace halvorn

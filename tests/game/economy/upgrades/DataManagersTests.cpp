/*
 * Checks the components that load, wipe and choose data when a scene starts: the loader that reads
 * saved levels, the deleter that removes saved keys, and the level manager that builds one layout
 * for the current base. They work as soon as they are activated or called, without waiting for a
 * frame, so the fixture fills a component's fields while its object is inactive. The wipe test
 * uses a store on disk and a second world to stand for the next start of the game.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/economy/upgrades/DataLoadManager.h"
#include "game/economy/upgrades/DataSaveDeleter.h"
#include "game/framework/IntRef.h"
#include "game/framework/LevelManager.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Reads an upgrade's level on its first frame, as move speed and capacities do.
class FirstFrameReader : public Component {
public:
    UpgradableSo* Data = nullptr;
    // Differs from any level saved here, so a read that did not happen shows up.
    int32_t SeenLevel = -1;
    void OnStart() override { SeenLevel = Data->Level(); }
};

class DataManagers : public testing::WorldTest {
protected:
    // The level is saved under the key with "_Level" added, for example "Speed_Level".
    UpgradableSo& Upgrade(const std::string& key) {
        auto& made = *world.Assets().Create<UpgradableSo>("upgrades/" + key);
        made.UniqueSaveKey = key;
        return made;
    }
    // The unlocked flag is saved under the key itself, with nothing added.
    UnlockableSo& Unlockable(const std::string& key) {
        auto& made = *world.Assets().Create<UnlockableSo>("unlock/" + key);
        made.SaveKey = key;
        return made;
    }
    // Made inactive, filled, then switched on, as a scene load does.
    template <class T>
    T& MakeFilled(const std::string& name, const std::function<void(T&)>& fill, Transform* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        fill(component);
        // Under an inactive parent this does not wake the component yet; that happens when the
        // parent is switched on, which lets a test start several components together.
        object.SetActive(true);
        return component;
    }
};

TEST_F(DataManagers, TheLoaderLoadsInListOrderBeforeAnyFirstFrame) {
    UpgradableSo& speed = Upgrade("Speed");
    UpgradableSo& health = Upgrade("Health");
    world.Save().SetInt("Speed_Level", 3);
    world.Save().SetInt("Health_Level", 5);
    std::vector<std::string> loaded;
    // Loading a level raises OnLevelChanged, so these two subscriptions record the order of the
    // loads.
    speed.OnLevelChanged.Subscribe([&] { loaded.push_back("Speed"); });
    health.OnLevelChanged.Subscribe([&] { loaded.push_back("Health"); });
    GameObject& scene = Make("Scene");
    scene.SetActive(false);
    LogCapture log;
    MakeFilled<DataLoadManager>(
        "Loader",
        [&](DataLoadManager& loader) {
            // Health comes before Speed, the reverse of their creation, so the recorded order can
            // only come from this list. The empty entry between them must be logged and skipped
            // without ending the loop.
            loader.DataToBeLoaded = {&health, nullptr, &speed};
        },
        &scene.GetTransform());
    auto& reader = MakeFilled<FirstFrameReader>(
        "Reader", [&](FirstFrameReader& made) { made.Data = &speed; }, &scene.GetTransform());

    // Wakes the loader and the reader together. Both loads are done when this returns, before the
    // frame in which the reader's OnStart asks for the level and gets the saved 3.
    scene.SetActive(true);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Health", "Speed"}));
    EXPECT_TRUE(log.Contains("entry 1 is empty"));
    Frames(1);
    EXPECT_EQ(reader.SeenLevel, 3);
}

TEST_F(DataManagers, AWipeTakesAreasAndUpgradesBackToTheirDefaultsAtTheNextStart) {
    TempDirectory folder;
    // An in-memory store would be gone with the first world; a folder can be opened again by the
    // second.
    world.SetSaveStore(SaveStore::OpenInDirectory(folder.Path()));
    SaveStore& store = world.Save();
    store.SetInt("Speed_Level", 4);
    store.SetBool("Turret", true);
    store.SetInt("Turret_PAIDCOST", 80);
    store.SetInt("Turret_WATCHEDREWARDED", 1);
    store.SetInt("PlayerInventory_Money", 300);
    UpgradableSo& speed = Upgrade("Speed");
    UnlockableSo& turret = Unlockable("Turret");
    speed.Load(store);
    turret.Load(store);
    auto& deleter = MakeFilled<DataSaveDeleter>("Deleter", [&](DataSaveDeleter& made) {
        made.UpgradableSos = {&speed};
        // The empty entry comes first to show that the turret after it is still wiped.
        made.UnlockableSos = {nullptr, &turret};
    });
    LogCapture log;

    deleter.DeleteSave();
    EXPECT_TRUE(log.Contains("UnlockableSos entry 0 is empty"));
    // Only the store is wiped: the upgrade keeps its level 4 and the turret its flag, so the
    // running game does not change under the player.
    EXPECT_EQ(speed.Level(), 4) << "what is in memory stays until the next start";
    EXPECT_TRUE(turret.IsUnlocked);
    for (const char* key : {"Speed_Level", "Turret", "Turret_PAIDCOST", "Turret_WATCHEDREWARDED"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    // Bought again in the same run: nothing of it may be written back.
    speed.Upgrade(store);
    turret.ResetData(store);
    turret.Unlock(store);
    Frames(1);
    for (const char* key : {"Speed_Level", "Turret"}) EXPECT_FALSE(store.HasKey(key)) << key;

    // Replaces the world, and with it the assets, the deleter and the store. References taken from
    // the old one must not be used from here on.
    _world.emplace();
    world.SetSaveStore(SaveStore::OpenInDirectory(folder.Path()));
    UpgradableSo& speedAgain = Upgrade("Speed");
    UnlockableSo& turretAgain = Unlockable("Turret");
    // Differs from the wiped level 4, so reading 1 shows that Load fell back to the default.
    speedAgain.DefaultLevel = 1;
    speedAgain.Load(world.Save());
    turretAgain.Load(world.Save());
    EXPECT_EQ(speedAgain.Level(), 1);
    EXPECT_FALSE(turretAgain.IsUnlocked);
    EXPECT_FALSE(world.Save().HasKey("Turret_PAIDCOST"));
    // Finding the 300 also shows that the second world really reads the first one's folder.
    EXPECT_EQ(world.Save().GetInt("PlayerInventory_Money"), 300) << "the wallet is no part of the wipe";
}

class LevelManagerTest : public DataManagers {
protected:
    IntRef& baseLevel = *world.Assets().Create<IntRef>("base/Level");
    // Two tutorial and three regular layouts; the expected names in the tests below depend on
    // these counts.
    std::vector<const ObjectTemplate*> tutorials = {&Layout("Tutorial0"), &Layout("Tutorial1")};
    std::vector<const ObjectTemplate*> regulars = {&Layout("Regular0"), &Layout("Regular1"),
                                                   &Layout("Regular2")};

    ObjectTemplate& Layout(const std::string& name) {
        auto& made = *world.Assets().Create<ObjectTemplate>("levels/" + name);
        // The built object carries this name, which is how BuiltAt tells the layouts apart.
        made.SetBuilder(name, nullptr);
        return made;
    }
    // The name of the layout built for the base level, or "" for none.
    std::string BuiltAt(int32_t level, bool withTutorials = true, bool withRegulars = true) {
        // Set before the manager is activated, because it picks and builds its layout at that
        // moment.
        baseLevel.SetValue(level);
        auto& manager = MakeFilled<LevelManager>("Level", [&](LevelManager& made) {
            made.BaseLevel = &baseLevel;
            if (withTutorials) made.TutorialLevelTemplates = tutorials;
            if (withRegulars) made.LevelTemplates = regulars;
        });
        const Transform& node = manager.GetTransform();
        // Each call makes a new manager, so its node holds one layout or none, whatever earlier
        // calls built.
        EXPECT_LE(node.ChildCount(), 1u);
        return node.ChildCount() == 1 ? node.Child(0)->GetGameObject().Name() : "";
    }
};

TEST_F(LevelManagerTest, TheTutorialBasesComeOnceThenTheRegularOnesRepeatInOrder) {
    // Bases 1 and 2 use the tutorials; from 3 on the regular index is (base - 3) % 3. Base 6 gives
    // 3 % 3 = 0 and base 7 gives 4 % 3 = 1. The largest int32 gives 2147483644 % 3 = 1, so it must
    // work without overflowing.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "Tutorial0"},
        {2, "Tutorial1"},
        {3, "Regular0"},
        {4, "Regular1"},
        {5, "Regular2"},
        {6, "Regular0"},
        {7, "Regular1"},
        {0, "Tutorial0"},
        {-5, "Tutorial0"},  // a damaged save counts as base 1
        {std::numeric_limits<int32_t>::max(), "Regular1"},
    };
    for (const auto& [level, expected] : cases) EXPECT_EQ(BuiltAt(level), expected) << "base " << level;
}

TEST_F(LevelManagerTest, WithoutRegularLayoutsNothingIsBuiltAndWithoutTutorialsTheRegularOnesStart) {
    // Base 1 would be a tutorial, but a manager without regular layouts does not build that
    // either.
    EXPECT_EQ(BuiltAt(1, true, false), "");
    EXPECT_EQ(BuiltAt(1, false, true), "Regular0");
    // With no tutorials to subtract the index is (4 - 1) % 3 = 0, so the regular layouts repeat
    // one base after the third.
    EXPECT_EQ(BuiltAt(4, false, true), "Regular0");
    // LevelCount needs only the lists, so this manager is not attached to any object.
    LevelManager manager;
    manager.LevelTemplates = regulars;
    EXPECT_EQ(manager.LevelCount(), 3);
}

TEST_F(LevelManagerTest, AManagerWithoutBaseLevelBuildsNothingAndSaysSo) {
    LogCapture log;
    // BuiltAt cannot be used here because it always fills in BaseLevel.
    auto& manager =
        MakeFilled<LevelManager>("Level", [&](LevelManager& made) { made.LevelTemplates = regulars; });
    EXPECT_EQ(manager.GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("no BaseLevel"));
}

}  // namespace
}  // namespace halvorn

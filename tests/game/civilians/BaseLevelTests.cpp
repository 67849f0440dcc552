/*
 * Checks that the base whose number equals the current level publishes its transform, and that a
 * mine saves its miners under its own base's number. The bases and the mine read one shared level
 * value, and changing it drives the tests. Bases react inside SetValue itself, so no frame has to
 * pass before a check.
 */
#include <gtest/gtest.h>

#include "game/framework/BaseLevelProvider.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "tests/game/civilians/MineYard.h"

namespace halvorn::testing {
namespace {

class BaseLevelTest : public MineYard {
protected:
    IntRef& currentLevel = *world.Assets().Create<IntRef>("base/CurrentBaseLevel", 1);
    TransformRef& currentBase = *world.Assets().Create<TransformRef>("base/CurrentBaseProvider");

    // Inactive until its level and references are set, because the provider needs them once it
    // becomes active.
    BaseLevelProvider& Base(const std::string& name, int32_t level) {
        GameObject& root = Make(name);
        root.SetActive(false);
        auto& provider = root.AddComponent<BaseLevelProvider>();
        provider.BaseLevel = level;
        provider.BaseLevelRef = &currentLevel;
        provider.CurrentBaseLevelProviderRef = &currentBase;
        root.SetActive(true);
        return provider;
    }
};

TEST_F(BaseLevelTest, OnlyTheBaseBeingPlayedPublishesItselfAtStartAndWhenTheLevelReachesIt) {
    BaseLevelProvider& first = Base("Base1", 1);
    BaseLevelProvider& second = Base("Base2", 2);
    Frames(1);
    EXPECT_EQ(currentBase.Value(), &first.GetTransform());
    currentLevel.SetValue(2);
    EXPECT_EQ(currentBase.Value(), &second.GetTransform());
    second.GetGameObject().SetActive(false);
    // Going to 1 lets the first base publish itself again, so the step back to 2 is a real change.
    // Had the second base still listened, it would have replaced the first.
    currentLevel.SetValue(1);
    currentLevel.SetValue(2);
    EXPECT_EQ(currentBase.Value(), &first.GetTransform()) << "a base switched off no longer listens";
}

TEST_F(BaseLevelTest, AMineKeepsItsMinersUnderItsOwnBasesNumberWhateverBaseIsBeingPlayed) {
    currentLevel.SetValue(2);
    // Different counts tell the two keys apart: two workers can only come from base 1's save,
    // although level 2 is being played.
    world.Save().SetInt("MINER_SPAWN_ON_START1", 2);
    world.Save().SetInt("MINER_SPAWN_ON_START2", 1);
    Mine mine = MakeMine(3);
    mine.Area->CurrentBaseRef = &currentLevel;
    EXPECT_EQ(mine.Area->SavedMinerCountSaveKey(), "MINER_SPAWN_ON_START1");
    Seconds(1.3f);
    EXPECT_EQ(mine.Area->WorkerCount(), 2);
    EXPECT_EQ(world.Save().GetInt("MINER_SPAWN_ON_START2"), 1) << "the base being played keeps its count";

    // Without a base around it, the mine goes by the current base level.
    mine.Area->GetTransform().SetParent(nullptr);
    GameObject& loose = Make("Loose");
    loose.SetActive(false);
    auto& area = loose.AddComponent<MiningAreaController>();
    area.CurrentBaseRef = &currentLevel;
    loose.SetActive(true);
    EXPECT_EQ(area.SavedMinerCountSaveKey(), "MINER_SPAWN_ON_START2");
}

}  // namespace
}  // namespace halvorn::testing

/*
 * Checks that an area raises one game event when the player enters and another when the player
 * leaves, and that a body which is not the player raises neither. Both events write into a shared
 * journal, so order and repetition are tested as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "game/economy/unlock/GameEventTriggerArea.h"
#include "game/framework/GameEvent.h"
#include "tests/game/economy/unlock/PaidAreaScene.h"

namespace halvorn::testing {
namespace {

class GameEventTriggerAreaTest : public PaidAreaScene {};

TEST_F(GameEventTriggerAreaTest, RaisesItsEventsWhenThePlayerStepsOnAndOffButNotForOtherBodies) {
    std::vector<std::string> raised;
    GameEvent& entered = *world.Assets().Create<GameEvent>("events/Entered");
    GameEvent& left = *world.Assets().Create<GameEvent>("events/Left");
    entered.OnEventRaised.Subscribe([&] { raised.push_back("entered"); });
    left.OnEventRaised.Subscribe([&] { raised.push_back("left"); });
    GameObject& object = MakeInactive("EventArea");
    AddTrigger(object);
    GameEventTriggerArea& area = object.AddComponent<GameEventTriggerArea>();
    area.EnterEvent = &entered;
    area.ExitEvent = &left;
    object.SetActive(true);

    GameObject& crate = Make("Crate");
    // The crate gets its body away from the area and is then moved in, so it arrives the way the
    // player does.
    crate.GetTransform().SetPosition(AWAY + Vector3{0, 0, 3});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>().SetKinematic(true);
    crate.GetTransform().SetPosition(ON_THE_AREA);
    Frames(2);
    EXPECT_TRUE(raised.empty());

    StepOn();
    Frames(5);
    StepOff();
    // The whole journal is compared: five frames of standing there must not raise the enter event
    // again.
    EXPECT_EQ(raised, (std::vector<std::string>{"entered", "left"}));
}

}  // namespace
}  // namespace halvorn::testing

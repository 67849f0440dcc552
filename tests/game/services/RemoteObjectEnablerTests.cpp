/*
 * Checks how a remotely configured boolean, looked up by key, switches a GameObject on or off. The
 * fixture supplies a two-entry value table, and the Enabler helper builds an object whose
 * component reads that table. The decision falls either on first activation, when StartOnAwake is
 * set, or later through a direct TryActivate call. The tests then read the object's own active
 * flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/services/RemoteObjectEnabler.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class RemoteObjectEnablers : public testing::WorldTest {
protected:
    RemoteConfigOverride remote{
        RemoteValueTable{{"IS_MONEY_WORKER_ACTIVE", false}, {"IS_BASE_2_THIRD_WORKER_ON", true}}};

    // Set up while inactive, then activated, which is when it is created.
    RemoteObjectEnabler& Enabler(const std::string& key, bool defaultValue, bool startOnAwake) {
        GameObject& object = Make("Money Worker");
        // The fields must be in place before the first activation. On an active object, a
        // StartOnAwake enabler would decide with its key still unset.
        object.SetActive(false);
        auto& enabler = object.AddComponent<RemoteObjectEnabler>();
        enabler.RemoteKeyString = key;
        enabler.Default = defaultValue;
        enabler.StartOnAwake = startOnAwake;
        object.SetActive(true);
        return enabler;
    }
};

TEST_F(RemoteObjectEnablers, OnCreationTheKeyDecidesAndTheDefaultStandsInForAMissingKey) {
    struct Case {
        const char* Key;
        bool Default;
        bool Active;
    };
    // In the first two rows the default is the opposite of the remote value, so a result that
    // followed the default would fail.
    const Case cases[] = {
        {"IS_MONEY_WORKER_ACTIVE", true, false},
        {"IS_BASE_2_THIRD_WORKER_ON", false, true},
        {"IS_NOT_CONFIGURED", true, true},
        {"IS_NOT_CONFIGURED", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + (c.Default ? " default on" : " default off"));
        RemoteObjectEnabler& enabler = Enabler(c.Key, c.Default, /*startOnAwake=*/true);
        EXPECT_EQ(enabler.GetGameObject().ActiveSelf(), c.Active);
    }
}

TEST_F(RemoteObjectEnablers, WithoutStartOnAwakeOnlyTryActivateDecides) {
    RemoteObjectEnabler& enabler = Enabler("IS_MONEY_WORKER_ACTIVE", true, /*startOnAwake=*/false);
    // Two frames give a delayed decision time to show; the object stays on although its remote
    // value is false.
    Frames(2);
    EXPECT_TRUE(enabler.GetGameObject().ActiveSelf());
    enabler.TryActivate();
    EXPECT_FALSE(enabler.GetGameObject().ActiveSelf());
}

TEST_F(RemoteObjectEnablers, TryActivateCanSwitchAnInactiveObjectOn) {
    RemoteObjectEnabler& enabler = Enabler("IS_BASE_2_THIRD_WORKER_ON", false, /*startOnAwake=*/false);
    enabler.GetGameObject().SetActive(false);
    enabler.TryActivate();
    EXPECT_TRUE(enabler.GetGameObject().ActiveInHierarchy());
}

TEST_F(RemoteObjectEnablers, AnEnablerWithoutAKeyUsesItsDefaultAndSaysSo) {
    // The capture must exist before Enabler runs, because the message is written during
    // activation.
    LogCapture log;
    RemoteObjectEnabler& enabler = Enabler("", false, /*startOnAwake=*/true);
    EXPECT_FALSE(enabler.GetGameObject().ActiveSelf());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Message, "RemoteObjectEnabler has no RemoteKeyString; using its Default");
    EXPECT_EQ(log.Entries()[0].Context, "Money Worker");
}

}  // namespace
}  // namespace halvorn

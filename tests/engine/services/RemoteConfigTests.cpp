#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteConfigOverride.h"

namespace halvorn {
namespace {

constexpr float NO_FLOAT = -1.0f;
constexpr int32_t NO_INT = -1;

TEST(RemoteConfigReads, AKeyThatIsNotThereGivesTheDefaultSilently) {
    LogCapture log;
    RemoteConfig config;
    EXPECT_EQ(config.GetFloat("TURRET_FIRE_RATE", 0.15f), 0.15f);
    EXPECT_EQ(config.GetInt("BANKNOTE_VALUE", 5), 5);
    EXPECT_TRUE(config.GetBool("IS_DUNGEON_ACTIVE", true));
    EXPECT_EQ(config.GetString("POWER_UP_ORDER", "1,2,3,4"), "1,2,3,4");
    EXPECT_TRUE(log.Entries().empty());
}

// Each stored value read as each type: only a value that has the type and fits it comes back.
TEST(RemoteConfigReads, AValueIsReturnedOnlyWhenItHasTheAskedTypeAndFitsIt) {
    struct Case {
        const char* Name;
        RemoteValue Stored;
        float AsFloat;
        int32_t AsInt;
        bool AsBool;  // read with the default false
        std::string AsString;
    };
    const Case cases[] = {
        {"integer", int64_t{7}, 7.0f, 7, false, "-"},
        {"fraction", 2.5, 2.5f, NO_INT, false, "-"},
        {"whole number written with a point", 5.0, 5.0f, 5, false, "-"},
        {"smallest int", int64_t{INT32_MIN}, static_cast<float>(INT32_MIN), INT32_MIN, false, "-"},
        {"just past the int range", int64_t{2147483648LL}, 2147483648.0f, NO_INT, false, "-"},
        {"whole float past the int range", 2147483648.0, 2147483648.0f, NO_INT, false, "-"},
        {"beyond the float range", 1e39, NO_FLOAT, NO_INT, false, "-"},
        {"true", true, NO_FLOAT, NO_INT, true, "-"},
        {"number in a text", std::string("7"), NO_FLOAT, NO_INT, false, "7"},
        {"\"true\" in a text", std::string("true"), NO_FLOAT, NO_INT, false, "true"},
        {"null, list or object", std::monostate{}, NO_FLOAT, NO_INT, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        RemoteConfig config({{"KEY", c.Stored}});
        EXPECT_EQ(config.GetFloat("KEY", NO_FLOAT), c.AsFloat);
        EXPECT_EQ(config.GetInt("KEY", NO_INT), c.AsInt);
        EXPECT_EQ(config.GetBool("KEY", false), c.AsBool);
        EXPECT_EQ(config.GetString("KEY", "-"), c.AsString);
    }
}

TEST(RemoteConfigReads, AnUnusableValueIsReportedOnceNamingTheKeyAndTheSource) {
    LogCapture log;
    RemoteConfig config({{"ENEMY_SPAWN_RATE_MULTIPLIER", std::string("fast")}}, "http://tuning.test/config");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(config.GetFloat("ENEMY_SPAWN_RATE_MULTIPLIER", 1.0f), 1.0f);
    EXPECT_EQ(config.GetInt("ENEMY_SPAWN_RATE_MULTIPLIER", 2), 2);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
    EXPECT_EQ(
        log.Entries()[0].Message,
        "Remote configuration (http://tuning.test/config): ENEMY_SPAWN_RATE_MULTIPLIER should be a number "
        "but is a text; using the default 1");
}

TEST(RemoteConfigJson, ReadsAnObjectOfKeysWithEveryKindOfValue) {
    Result<RemoteConfig> parsed = RemoteConfig::FromJson(
        R"({"BANKNOTE_VALUE": 7, "TURRET_FIRE_RATE": 0.25, "IS_DUNGEON_ACTIVE": false,
            "POWER_UP_ORDER": "3,1", "NOTHING": null, "LIST": [1], "BIG": 18446744073709551615})",
        "file 'tuning.json'");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const RemoteConfig& config = parsed.value();
    EXPECT_EQ(config.Size(), 7u);
    EXPECT_EQ(config.Origin(), "file 'tuning.json'");
    EXPECT_EQ(config.GetInt("BANKNOTE_VALUE", 5), 7);
    EXPECT_EQ(config.GetFloat("TURRET_FIRE_RATE", 0.15f), 0.25f);
    EXPECT_FALSE(config.GetBool("IS_DUNGEON_ACTIVE", true));
    EXPECT_EQ(config.GetString("POWER_UP_ORDER", "1,2,3,4"), "3,1");
    LogCapture log;
    EXPECT_EQ(config.GetInt("NOTHING", 4), 4);
    EXPECT_EQ(config.GetInt("LIST", 4), 4);
    EXPECT_EQ(config.GetInt("BIG", 4), 4);
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(RemoteConfigJson, ABrokenTextIsAnErrorSayingWhatAndWhere) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"{\"BANKNOTE_VALUE\": 7,", "line 1, column 22"},
        {"{\n  \"A\": 1\n  \"B\": 2\n}", "line 3"},
        {"", "not valid JSON"},
        {"{\"A\": 1e999}", "number overflow"},
        {"{\"A\": \"\xff\"}", "not valid JSON"},
        {"[1, 2]", "the top level is a list, not an object of keys"},
        {"\"1,2,3\"", "the top level is a text"},
        {"null", "the top level is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Result<RemoteConfig> parsed = RemoteConfig::FromJson(c.Text, "test");
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.Expected), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find("json.exception"), std::string::npos) << parsed.error();
    }
}

TEST(RemoteConfigCurrent, AnOverridePlaysItsTableAndPutsBackTheOneBefore) {
    EXPECT_EQ(RemoteConfig::Current().GetInt("BANKNOTE_VALUE", 5), 5);
    {
        RemoteConfigOverride outer({{"BANKNOTE_VALUE", int64_t{7}}});
        {
            RemoteConfigOverride inner({{"BANKNOTE_VALUE", int64_t{9}}});
            EXPECT_EQ(RemoteConfig::Current().GetInt("BANKNOTE_VALUE", 5), 9);
        }
        EXPECT_EQ(RemoteConfig::Current().GetInt("BANKNOTE_VALUE", 5), 7);
    }
    EXPECT_EQ(RemoteConfig::Current().GetInt("BANKNOTE_VALUE", 5), 5);
    EXPECT_EQ(RemoteConfig::Current().Origin(), "built-in defaults");
}

}  // namespace
}  // namespace halvorn

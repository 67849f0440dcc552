/*
 * Holds a catalogue of the analytics reports and the exact events each must send. For every entry
 * the test installs a fresh recording sink, runs the report and compares the events sent with
 * those expected. Both sides are first turned into text, so a failure prints readable lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "engine/services/AnalyticsSink.h"
#include "game/services/AnalyticsEvents.h"

namespace halvorn {
namespace {

using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Kind, name, level and every parameter with its type, so that an int sent as a double is a difference.
std::string Describe(const AnalyticsEvent& event) {
    // Indexed by the value of AnalyticsKind, so the order must match the enum, and a new kind
    // needs a new word here.
    static constexpr const char* KINDS[] = {"level started", "level completed", "level failed", "custom",
                                            "service event"};
    std::string text = std::string(KINDS[static_cast<int>(event.Kind)]) + " \"" + event.Name + "\" level " +
                       FormatInt(event.Level) + " {";
    for (const auto& [name, value] : event.Parameters) {
        text += " " + name + "=";
        // A variant holds one type at a time, so one of these three branches writes the value and
        // puts its type in front. The number 6 reads "int 6" or "double 6", and the two do not
        // compare equal.
        if (const auto* number = std::get_if<int64_t>(&value)) text += "int " + FormatInt(*number);
        if (const auto* real = std::get_if<double>(&value)) text += "double " + FormatGeneral(*real);
        if (const auto* word = std::get_if<std::string>(&value)) text += "text \"" + *word + "\"";
    }
    return text + " }";
}

// The event of a level report, which carries no name and no parameters because its kind says what
// happened.
AnalyticsEvent Level(AnalyticsKind kind, int32_t level) {
    return {kind, "", level, {}};
}
// The event of a named report. Parameters are left out in the catalogue unless the report sends
// some.
AnalyticsEvent Custom(std::string name, int32_t level, Parameters parameters = {}) {
    return {AnalyticsKind::Custom, std::move(name), level, std::move(parameters)};
}

struct CatalogueCase {
    const char* Report;
    // Stored as a function so that the report runs inside the test, once the sink is installed,
    // and not while the catalogue is being built.
    std::function<void()> Send;
    std::vector<AnalyticsEvent> Expected;
};

// Shared by both ad impression events, which must carry the same parameters in the same order. It
// has to stay above the catalogue, which copies it while it is initialized.
const Parameters IMPRESSION = {
    {"ad_platform", std::string("Mediator")},
    {"ad_source", std::string("Network A")},
    {"ad_unit_name", std::string("unit-7")},
    {"ad_format", std::string("Rewarded Video")},
    {"value", 0.0125},
    {"currency", std::string("USD")},
};

// A few rows are easy to misread. DungeonCompleted(4) is expected with level 3, while the started
// and failed reports keep the level they are given. A used cooldown object goes out under the same
// area_unlocked_ prefix as an area. Upgraded("PlayerSpeed", 2, 6) puts the old level 2 on the
// event and the new level 6 in the toLevel parameter. The ad impression has no level to pass, so 0
// is expected.
const CatalogueCase CATALOGUE[] = {
    {"level started", [] { AnalyticsEvents::LevelStarted(4); }, {Level(AnalyticsKind::LevelStarted, 4)}},
    {"level completed",
     [] { AnalyticsEvents::LevelCompleted(3); },
     {Level(AnalyticsKind::LevelCompleted, 3)}},
    {"level failed", [] { AnalyticsEvents::LevelFailed(2); }, {Level(AnalyticsKind::LevelFailed, 2)}},
    {"dungeon failed", [] { AnalyticsEvents::DungeonFailed(5); }, {Custom("DungeonFailed", 5)}},
    {"dungeon started", [] { AnalyticsEvents::DungeonStarted(3); }, {Custom("DungeonStarted", 3)}},
    {"dungeon completed", [] { AnalyticsEvents::DungeonCompleted(4); }, {Custom("DungeonCompleted", 3)}},
    {"upgraded",
     [] { AnalyticsEvents::Upgraded("PlayerSpeed", 2, 6); },
     {Custom("PlayerSpeed_upgraded", 2, {{"toLevel", int64_t{6}}})}},
    {"area unlocked",
     [] { AnalyticsEvents::AreaUnlocked("Gate_2", 1); },
     {Custom("area_unlocked_Gate_2", 1)}},
    {"cooldown object used",
     [] { AnalyticsEvents::CooldownObjectUsed("Airdrop", 3); },
     {Custom("area_unlocked_Airdrop", 3)}},
    {"rewarded for area",
     [] { AnalyticsEvents::RewardedForArea("Tent_1", 2); },
     {Custom("rewarded_for_area_Tent_1", 2)}},
    {"rewarded tapped",
     [] { AnalyticsEvents::RewardedTapped("Money", 7); },
     {Custom("rewarded_tapped_Money", 7)}},
    {"rewarded completed",
     [] { AnalyticsEvents::RewardedCompleted("Money", 7); },
     {Custom("rewarded_completed_Money", 7)}},
    {"rewarded pile",
     [] { AnalyticsEvents::RewardedPile("GemPile_3", 4); },
     {Custom("rewarded_GemPile_3", 4)}},
    {"hostage to", [] { AnalyticsEvents::HostageTo("Mine", 2); }, {Custom("hostage_to_Mine", 2)}},
    {"player collect gem", [] { AnalyticsEvents::PlayerCollectGem(3); }, {Custom("player_collect_gem", 3)}},
    {"player order attack",
     [] { AnalyticsEvents::PlayerOrderAttack(5); },
     {Custom("player_order_attack", 5)}},
    {"ad impression",
     [] { AnalyticsEvents::AdImpression("Mediator", "Network A", "unit-7", "Rewarded Video", 0.0125); },
     {{AnalyticsKind::ServiceEvent, "ad_impression", 0, IMPRESSION},
      {AnalyticsKind::ServiceEvent, "custom_ad_impression", 0, IMPRESSION}}},
};

TEST(AnalyticsEvents, EveryReportHasItsNameLevelAndParametersInOrder) {
    for (const CatalogueCase& report : CATALOGUE) {
        // A new sink for each report keeps the events of one entry out of the next.
        RecordingAnalyticsSink sink;
        ScopedService<AnalyticsSink> useSink(sink);
        report.Send();
        std::vector<std::string> sent;
        std::vector<std::string> expected;
        for (const AnalyticsEvent& event : sink.Events) sent.push_back(Describe(event));
        for (const AnalyticsEvent& event : report.Expected) expected.push_back(Describe(event));
        // Whole lists are compared, so a missing, extra or swapped event fails as well as a wrong
        // one. The ad impression is the entry that expects two.
        EXPECT_EQ(sent, expected) << report.Report;
    }
}

}  // namespace
}  // namespace halvorn

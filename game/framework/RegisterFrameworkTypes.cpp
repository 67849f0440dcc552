/*
 * Enters the framework's enums, data assets and components into the type registry under text
 * names. Enums with few members are spelled out by hand, while the sound and music lists are
 * converted from the tables in SoundIds.h by IdMembers. The registry is passed in and this code
 * keeps no state of its own.
 */
#include "game/framework/RegisterFrameworkTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/BaseLevelProvider.h"
#include "game/framework/BoolRef.h"
#include "game/framework/DelayedFunctions.h"
#include "game/framework/EventRaiser.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/FpsLimiter.h"
#include "game/framework/GameEvent.h"
#include "game/framework/GameEventListener.h"
#include "game/framework/IntRef.h"
#include "game/framework/OnEnableDelayedEventRaiser.h"
#include "game/framework/ProcessCore.h"
#include "game/framework/SaveKeyManager.h"
#include "game/framework/SoundIds.h"
#include "game/framework/TransformRef.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/framework/ValueComparison.h"
#include "game/framework/ValueObserver.h"
#include "game/framework/ValueSetter.h"
#include "game/framework/Vector2Ref.h"
#include "game/framework/Vector3Ref.h"

namespace halvorn {

namespace {

// Turns a name table into the name and value pairs RegisterEnum takes. N is deduced from the
// array, so the result follows the table's length and order: the entry for AfterBossDeath becomes
// the pair "AfterBossDeath" and SoundId 0.
template <class Id, size_t N>
std::vector<std::pair<std::string, Id>> IdMembers(const IdName<Id> (&names)[N]) {
    std::vector<std::pair<std::string, Id>> members;
    // The table holds string views, and the explicit std::string gives each pair its own copy of
    // the text.
    for (const IdName<Id>& entry : names) members.emplace_back(std::string(entry.Name), entry.Value);
    return members;
}

}  // namespace

void RegisterFrameworkTypes(TypeRegistry& registry) {
    using Rule = NumberValueComparisonRule;
    // These lists are tied to their enums by hand, so a new enumerator needs a row here as well;
    // the compiler does not report a missing one.
    registry.RegisterEnum<Rule>("NumberValueComparisonRule", {{"LessThan", Rule::LessThan},
                                                              {"LessOrEqual", Rule::LessOrEqual},
                                                              {"EqualTo", Rule::EqualTo},
                                                              {"GreaterOrEqual", Rule::GreaterOrEqual},
                                                              {"GreaterThan", Rule::GreaterThan}});
    registry.RegisterEnum<BoolValueComparisonRule>(
        "BoolValueComparisonRule",
        {{"True", BoolValueComparisonRule::True}, {"False", BoolValueComparisonRule::False}});
    // WhenCreated, WhenEnabled and FirstFrame also appear under EventType below, so a member name
    // identifies a value only together with its enum's name.
    registry.RegisterEnum<SetTime>("SetTime", {{"WhenCreated", SetTime::WhenCreated},
                                               {"WhenEnabled", SetTime::WhenEnabled},
                                               {"FirstFrame", SetTime::FirstFrame}});
    registry.RegisterEnum<FloatOrFloatRef>(
        "FloatOrFloatRef", {{"Float", FloatOrFloatRef::Float}, {"RefValue", FloatOrFloatRef::RefValue}});
    registry.RegisterEnum<EventType>("EventType", {{"WhenEnabled", EventType::WhenEnabled},
                                                   {"WhenDisabled", EventType::WhenDisabled},
                                                   {"WhenDestroyed", EventType::WhenDestroyed},
                                                   {"WhenCreated", EventType::WhenCreated},
                                                   {"FirstFrame", EventType::FirstFrame},
                                                   {"KeyDown", EventType::KeyDown},
                                                   {"MouseDown", EventType::MouseDown}});
    // Built from the same table as the enum, so a sound added to the list in SoundIds.h is
    // registered without an edit here. The id type is deduced from the pairs, which is why no
    // template argument is given.
    registry.RegisterEnum("SoundId", IdMembers(SOUND_ID_NAMES));
    registry.RegisterEnum("MusicId", IdMembers(MUSIC_ID_NAMES));

    // The registered name is a literal separate from the C++ type, so renaming a class does not
    // change it and the two have to be kept in step by hand.
    registry.Register<BaseLevelProvider>("BaseLevelProvider");
    registry.Register<BoolRef>("BoolRef");
    registry.Register<IntRef>("IntRef");
    registry.Register<FloatRef>("FloatRef");
    registry.Register<Float01Ref>("Float01Ref");
    registry.Register<Vector2Ref>("Vector2Ref");
    registry.Register<Vector3Ref>("Vector3Ref");
    registry.Register<TransformRef>("TransformRef");
    registry.Register<UpgradableSoRef>("UpgradableSoRef");
    registry.Register<GameEvent>("GameEvent");

    registry.Register<ValueObserver>("ValueObserver");
    registry.Register<ValueSetter>("ValueSetter");
    registry.Register<GameEventListener>("GameEventListener");
    registry.Register<EventRaiser>("EventRaiser");
    registry.Register<DelayedFunctions>("DelayedFunctions");
    registry.Register<OnEnableDelayedEventRaiser>("OnEnableDelayedEventRaiser");
    registry.Register<FpsLimiter>("FpsLimiter");
    registry.Register<SaveKeyManager>("SaveKeyManager");
    // ProcessCore has pure virtual methods and cannot be created itself; the concrete processes
    // derive from it and chain its Reflect for the shared duration and the start and stop
    // operations.
    registry.Register<ProcessCore>("ProcessCore");
}

}  // namespace halvorn

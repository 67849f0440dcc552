#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace halvorn {

// One value of the remote configuration as it arrived. std::monostate stands for what no typed read
// accepts (null, a list, an object), so that reading such a key reports it instead of guessing.
using RemoteValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using RemoteValueTable = std::map<std::string, RemoteValue, std::less<>>;

// The publisher's remote configuration as the game sees it: typed reads by key with a default. Where
// the values came from (a file, a fetched answer, its cached copy, a table a test scripted) is decided
// once at start by RemoteConfigLoader; after that the table never changes during the run.
//
// Everything in it is outside input. A read returns the stored value only when it has the asked type and
// fits it: a float must be finite as a float, an int a whole number in the 32-bit range, a bool a JSON
// true or false, a string a JSON string. Anything else gives the default, and the first such read of a
// key writes one warning naming the key. What range a value must have is for the reader to say.
class RemoteConfig {
public:
    // Empty: every read gives its default.
    RemoteConfig() = default;
    // `origin` names where the values came from in log lines.
    explicit RemoteConfig(RemoteValueTable values, std::string origin = "scripted values");

    // A JSON object of keys, such as {"BANKNOTE_VALUE": 7, "POWER_UP_ORDER": "2,1"}. Anything else (bad
    // syntax, another kind of top-level value) is an error saying what and where.
    static Result<RemoteConfig> FromJson(std::string_view text, std::string origin);

    float GetFloat(std::string_view key, float defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    std::vector<std::string> Keys() const;
    size_t Size() const { return _values.size(); }
    const std::string& Origin() const { return _origin; }

    // The configuration of this run. Until SetCurrent is called it is empty, which is what a run without
    // any remote configuration plays with: the built-in defaults. Process-wide because it is what the
    // device was given, once, before any world exists; worlds stay apart because each copies what it
    // uses into its own tuning when its first remote manager reads, and never looks again.
    static const RemoteConfig& Current();
    // Installs `config` and hands back the one it replaces.
    static RemoteConfig SetCurrent(RemoteConfig config);

private:
    const RemoteValue* Find(std::string_view key) const;
    // Warns once per key, so that a component reading a bad key every frame does not flood the log.
    void ReportUnusable(std::string_view key, std::string_view problem, std::string_view defaultText) const;

    RemoteValueTable _values;
    std::string _origin = "built-in defaults";
    mutable std::set<std::string, std::less<>> _reportedKeys;
};

}  // namespace halvorn

/*
 * Holds configuration values read from a JSON object and hands them out by key, with the caller's
 * default to fall back on. FromJson stores each top-level value without judging it; whether it
 * fits is decided when a getter asks for a type. A missing key gives the default silently, while a
 * value that does not fit gives the default and a warning. One current configuration serves the
 * process and is replaced as a whole through SetCurrent.
 */
#include "engine/services/RemoteConfig.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

namespace halvorn {

namespace {

// Enough for the library's message and the piece of the answer it quotes.
constexpr size_t MAX_ERROR_BYTES = 200;

// Made at first use, so it is ready even for code that runs before main. Until SetCurrent is
// called it is a default-constructed configuration.
RemoteConfig& CurrentConfig() {
    static RemoteConfig current;
    return current;
}

RemoteValue ToRemoteValue(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return value.get<int64_t>();
        // The parser stores whole numbers without a minus sign as unsigned, so a plain 5 comes
        // through here and must end up as an int64_t for the getters.
        case nlohmann::json::value_t::number_unsigned: {
            const auto number = value.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return static_cast<int64_t>(number);
            // Above 9223372036854775807 the number is kept as a double and may lose its last
            // digits; GetFloat can still use it, and GetInt refuses it as out of range.
            return static_cast<double>(number);
        }
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        // A null, list or object is kept as an empty value rather than dropped, so that a getter
        // asking for its key warns instead of treating it as missing.
        default:
            return std::monostate{};
    }
}

// Goes by the position of each alternative in RemoteValue, so a change of their order there has to
// be made here too.
std::string_view KindOf(const RemoteValue& value) {
    switch (value.index()) {
        case 1:
            return "a bool";
        case 2:
        case 3:
            return "a number";
        case 4:
            return "a text";
        default:
            return "neither a number, a bool nor a text";
    }
}

// ToRemoteValue turns lists and null into the same empty value, so these two are named before it
// is asked.
std::string_view TopLevelKind(const nlohmann::json& document) {
    switch (document.type()) {
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return KindOf(ToRemoteValue(document));
    }
}

// The library's messages start with an id in brackets that means nothing to whoever wrote the file.
std::string WithoutLibraryId(std::string_view message) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without such
    // a start is passed on whole.
    if (!message.empty() && message.front() == '[') {
        const size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

}  // namespace

RemoteConfig::RemoteConfig(RemoteValueTable values, std::string origin)
    : _values(std::move(values)), _origin(std::move(origin)) {}

Result<RemoteConfig> RemoteConfig::FromJson(std::string_view text, std::string origin) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // The library quotes the bytes it stopped at, and they are the server's or a kept file's.
        return Result<RemoteConfig>::Error("not valid JSON: " +
                                           LogText(WithoutLibraryId(error.what()), MAX_ERROR_BYTES));
    }
    if (!document.is_object()) {
        return Result<RemoteConfig>::Error("the top level is " + std::string(TopLevelKind(document)) +
                                           ", not an object of keys");
    }
    RemoteValueTable values;
    for (const auto& [key, value] : document.items()) values.insert_or_assign(key, ToRemoteValue(value));
    return Result<RemoteConfig>::Ok(RemoteConfig(std::move(values), std::move(origin)));
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    const RemoteValue* value = Find(key);
    if (value == nullptr) return defaultValue;
    // An int64_t is within the float range but may be rounded: 16777217 comes out as 16777216.
    if (const auto* integer = std::get_if<int64_t>(value)) return static_cast<float>(*integer);
    if (const auto* number = std::get_if<double>(value)) {
        // The range is tested before the cast, which is undefined for a double too large for a
        // float, such as 1e39.
        if (std::isfinite(*number) && std::fabs(*number) <= std::numeric_limits<float>::max())
            return static_cast<float>(*number);
        ReportUnusable(key, "is " + FormatGeneral(*number) + ", beyond the float range",
                       FormatGeneral(defaultValue));
        return defaultValue;
    }
    ReportUnusable(key, std::string("should be a number but is ") + std::string(KindOf(*value)),
                   FormatGeneral(defaultValue));
    return defaultValue;
}

int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
    const RemoteValue* value = Find(key);
    if (value == nullptr) return defaultValue;
    // A double holds both 32-bit limits exactly, so the comparisons below are exact at the edges.
    constexpr auto MIN = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr auto MAX = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (const auto* integer = std::get_if<int64_t>(value)) {
        // Compared as 64-bit numbers, before the cast could cut off the upper half.
        if (*integer >= std::numeric_limits<int32_t>::min() &&
            *integer <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*integer);
        ReportUnusable(key, "is " + FormatInt(*integer) + ", beyond the 32-bit integer range",
                       FormatInt(defaultValue));
        return defaultValue;
    }
    if (const auto* number = std::get_if<double>(value)) {
        // Some writers put "5.0" for 5; a whole number is the same integer however it was spelt.
        if (std::isfinite(*number) && std::trunc(*number) == *number && *number >= MIN && *number <= MAX)
            return static_cast<int32_t>(*number);
        ReportUnusable(key, "is " + FormatGeneral(*number) + ", not a 32-bit whole number",
                       FormatInt(defaultValue));
        return defaultValue;
    }
    ReportUnusable(key, std::string("should be a whole number but is ") + std::string(KindOf(*value)),
                   FormatInt(defaultValue));
    return defaultValue;
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const RemoteValue* value = Find(key);
    if (value == nullptr) return defaultValue;
    // Numbers are not converted: a 1 or 0 in the configuration gives the default and a warning.
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    ReportUnusable(key, std::string("should be true or false but is ") + std::string(KindOf(*value)),
                   defaultValue ? "true" : "false");
    return defaultValue;
}

// Returns a copy, so the text stays good after SetCurrent has replaced the values.
std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const RemoteValue* value = Find(key);
    if (value == nullptr) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    ReportUnusable(key, std::string("should be a text but is ") + std::string(KindOf(*value)),
                   "\"" + std::string(defaultValue) + "\"");
    return std::string(defaultValue);
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

// The reference is to the one shared object, which SetCurrent assigns to in place: a caller that
// keeps it sees the new values after a change.
const RemoteConfig& RemoteConfig::Current() {
    return CurrentConfig();
}

// Hands back the configuration that was in force, so the caller can put it back later.
RemoteConfig RemoteConfig::SetCurrent(RemoteConfig config) {
    return std::exchange(CurrentConfig(), std::move(config));
}

// Null means the key is absent. The pointer goes into the table, so the getters copy from it
// before they return.
const RemoteValue* RemoteConfig::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void RemoteConfig::ReportUnusable(std::string_view key, std::string_view problem,
                                  std::string_view defaultText) const {
    // The insertion fails for a key already reported, which keeps a getter called every frame from
    // flooding the log. The key alone counts: after a warning from GetInt, GetBool on the same key
    // stays silent.
    if (!_reportedKeys.emplace(key).second) return;
    std::string message = "Remote configuration (";
    message += _origin;
    message += "): ";
    message += key;
    message += ' ';
    message += problem;
    message += "; using the default ";
    message += defaultText;
    Log::Warning(message);
}

}  // namespace halvorn

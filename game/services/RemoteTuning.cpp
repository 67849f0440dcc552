/*
 * Expands the header's table of tunables into the code that reads, checks and lists them. Read
 * makes one ReadTunable call per row, and the type of the row's default picks the overload:
 * numbers pass through InRange, flags are taken as they come, and the list is parsed piece by
 * piece. Entries hands out pointers into the tuning itself, so they must not outlive it, and a
 * write through one changes the game's value.
 */
#include "game/services/RemoteTuning.h"

#include <charconv>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/services/RemoteConfig.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// A BANKNOTE_VALUE of 5000 is logged as "Remote configuration: BANKNOTE_VALUE is 5000, outside
// 1..1000; using the default 5".
void ReportReplaced(std::string_view key, const std::string& value, std::string_view why,
                    const std::string& replacement, const GameObject* context) {
    std::string message = "Remote configuration: ";
    message += key;
    message += " is ";
    message += value;
    message += ", ";
    message += why;
    message += "; using ";
    message += replacement;
    EditorDebug::LogWarning(message, context);
}

template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return FormatGeneral(value);
    else
        return FormatInt(value);
}

// Outside its range a value would stop, invert, divide by zero or swamp what it tunes. NaN is in no range.
template <class T>
T InRange(std::string_view key, T value, RemoteRule rule, T lowest, T highest, T byDefault,
          const GameObject* context) {
    // Tests for being inside because NaN fails both comparisons and so falls through to the
    // default; testing for being outside would let it pass.
    if (value >= lowest && value <= highest) return value;
    // An ENEMY_BANKNOTE_DROP_COUNT of -2 becomes 0, while 31 is above its highest of 30 and gives
    // the default 3.
    if (rule == RemoteRule::Count && value < 0) {
        ReportReplaced(key, NumberText(value), "a negative count", "0", context);
        return 0;
    }
    ReportReplaced(key, NumberText(value), "outside " + NumberText(lowest) + ".." + NumberText(highest),
                   "the default " + NumberText(byDefault), context);
    return byDefault;
}

float ReadTunable(const RemoteConfig& remote, RemoteRule rule, std::string_view key, float byDefault,
                  float lowest, float highest, const GameObject* context) {
    return InRange(key, remote.GetFloat(key, byDefault), rule, lowest, highest, byDefault, context);
}

int32_t ReadTunable(const RemoteConfig& remote, RemoteRule rule, std::string_view key, int32_t byDefault,
                    int32_t lowest, int32_t highest, const GameObject* context) {
    return InRange(key, remote.GetInt(key, byDefault), rule, lowest, highest, byDefault, context);
}

bool ReadTunable(const RemoteConfig& remote, RemoteRule, std::string_view key, bool byDefault, int, int,
                 const GameObject*) {
    return remote.GetBool(key, byDefault);
}

// The default is the list's text, taken as a pointer: a bool would be a better match for it otherwise.
std::vector<int32_t> ReadTunable(const RemoteConfig& remote, RemoteRule, std::string_view key,
                                 const char* byDefault, int, int, const GameObject* context) {
    const std::string text = remote.GetString(key, byDefault);
    std::vector<std::string> skipped;
    std::vector<int32_t> list = RemoteTuning::ParsePowerUpOrder(text, &skipped);
    if (!skipped.empty()) {
        std::string pieces;
        for (const std::string& piece : skipped) pieces += (pieces.empty() ? "'" : ", '") + piece + "'";
        ReportReplaced(key, "\"" + text + "\"", "with pieces that are not whole numbers (" + pieces + ")",
                       "the others", context);
    }
    // Can be empty: when no piece parses, the default list is not put in its place.
    return list;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, as a non-space character was just found. For " 7 " both
    // positions are 1, so the length is 1.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// Requiring a digit after the plus keeps "+-5" from being read as -5.
bool ParseInteger(std::string_view piece, int32_t& value) {
    // A plus sign is allowed, as whoever types the list may write one; from_chars only takes a minus.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] >= '0' && piece[1] <= '9')
        piece.remove_prefix(1);
    // The parse has to end at the piece's end, or "12x" would count as 12. A number too large for
    // int32_t, such as 3000000000, comes back as an error.
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return !piece.empty() && error == std::errc() && end == piece.data() + piece.size();
}

}  // namespace

// Runs after the member initializers have set the read defaults, so these few values replace them:
// the gem cost multiplier goes from 2 to 1 until Read.
RemoteTuning::RemoteTuning() {
#define HALVORN_HOLD_BEFORE_FIRST_READ(name, value) name = value;
    HALVORN_REMOTE_TUNING_BEFORE_FIRST_READ(HALVORN_HOLD_BEFORE_FIRST_READ)
#undef HALVORN_HOLD_BEFORE_FIRST_READ
}

void RemoteTuning::Read(const RemoteConfig& remote, const GameObject* context) {
// A missing key gives the table's default, not the value held so far: IsDungeonsActive goes from
// false to true on such a read.
#define HALVORN_READ_TUNABLE(type, name, key, byDefault, rule, lowest, highest, what) \
    name = ReadTunable(remote, RemoteRule::rule, #key, byDefault, lowest, highest, context);
    HALVORN_REMOTE_TUNABLES(HALVORN_READ_TUNABLE)
#undef HALVORN_READ_TUNABLE
}

std::vector<RemoteTunableEntry> RemoteTuning::Entries() {
    return {
#define HALVORN_LIST_TUNABLE(type, name, key, byDefault, rule, lowest, highest, what) \
    {#key, what, RemoteRule::rule, double(lowest), double(highest), &name},
        HALVORN_REMOTE_TUNABLES(HALVORN_LIST_TUNABLE)
#undef HALVORN_LIST_TUNABLE
    };
}

std::string RemoteTuning::ValueText(const RemoteTunableEntry& entry) {
    // One overload for each alternative of the variant; std::visit does not compile if a new
    // alternative is left without one.
    struct Text {
        std::string operator()(const float* value) const { return FormatGeneral(*value); }
        std::string operator()(const int32_t* value) const { return FormatInt(*value); }
        std::string operator()(const bool* value) const { return *value ? "true" : "false"; }
        std::string operator()(const std::vector<int32_t>* value) const {
            std::string text;
            for (const int32_t number : *value) text += (text.empty() ? "" : ",") + FormatInt(number);
            return text;
        }
    };
    return std::visit(Text{}, entry.Value);
}

std::vector<int32_t> RemoteTuning::ParsePowerUpOrder(std::string_view text,
                                                     std::vector<std::string>* skipped) {
    std::vector<int32_t> order;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Without a further comma, npos - start exceeds what is left and substr stops at the end
        // of the text. After a trailing comma start equals the text's size, which substr still
        // accepts, giving an empty piece that is skipped.
        const std::string_view piece = Trimmed(text.substr(start, comma - start));
        int32_t number = 0;
        if (ParseInteger(piece, number))
            order.push_back(number);
        else if (skipped != nullptr)
            skipped->emplace_back(piece);
        // Checked only after the piece is handled, so the last number is kept; an empty text still
        // makes one pass and skips one empty piece.
        if (comma == std::string_view::npos) return order;
        start = comma + 1;
    }
}

}  // namespace halvorn

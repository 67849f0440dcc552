/*
 * Turns a notification schedule into JSON text and back. Writing goes straight from the two lists
 * to one object; reading goes down from document to list to entry to field, with a FieldReader for
 * each entry. One problem string, owned by FromJson, is passed by reference through all the
 * readers: once it is filled, the remaining reads do nothing, so the first problem is the one
 * reported. The keys written by ToJson must match those in ReadChannel and ReadNotification,
 * because a missing field is an error and not a default.
 */
#include "engine/services/NotificationSchedule.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/JsonDocument.h"
#include "engine/core/Format.h"

namespace halvorn {

namespace {

std::string LineOf(const JsonValue& value) {
    return "line " + FormatInt(value.Line());
}

// Reads the fields of one entry, keeping the first problem met; once there is one, every later read
// leaves its target alone.
class FieldReader {
public:
    FieldReader(const JsonValue& entry, std::string where, std::string& problem)
        : _entry(entry), _where(std::move(where)), _problem(problem) {}

    void Read(std::string_view key, std::string& out) {
        if (const JsonValue* value = Find(key, &JsonValue::IsString, "a text")) out = value->AsString();
    }
    void Read(std::string_view key, bool& out) {
        if (const JsonValue* value = Find(key, &JsonValue::IsBool, "true or false")) out = value->AsBool();
    }
    void Read(std::string_view key, int32_t& out) {
        const JsonValue* value = Find(key, &JsonValue::IsInteger, "a whole number");
        if (value == nullptr) return;
        const int64_t number = value->AsInt64();
        // Compared in 64 bits before the cast, which would otherwise change the value silently:
        // 2147483648 is one too many and is refused.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            Fail(key, *value, "is " + FormatInt(number) + ", beyond the 32-bit range");
            return;
        }
        out = static_cast<int32_t>(number);
    }
    // The inverse of what ToJson writes for a fire time: the bare count of seconds since the
    // epoch.
    void Read(std::string_view key, std::chrono::sys_seconds& out) {
        if (const JsonValue* value = Find(key, &JsonValue::IsInteger, "a whole number of seconds"))
            out = std::chrono::sys_seconds(std::chrono::seconds(value->AsInt64()));
    }
    void Read(std::string_view key, std::vector<int64_t>& out) {
        const JsonValue* list = Find(key, &JsonValue::IsArray, "a list of whole numbers");
        if (list == nullptr) return;
        // The list replaces what the target held. If a later element is bad, the elements before
        // it stay in the target, which does no harm because FromJson drops the whole schedule on a
        // problem.
        out.clear();
        for (const JsonValue& element : *list) {
            if (!element.IsInteger()) {
                Fail(key, element, "should hold whole numbers only, not " + std::string(element.Describe()));
                return;
            }
            out.push_back(element.AsInt64());
        }
    }
    void Read(std::string_view key, Color& out) {
        const JsonValue* list = Find(key, &JsonValue::IsArray, "a list of red, green, blue and alpha");
        if (list == nullptr) return;
        // The parts are collected here first, so the target colour changes only when all four are
        // good.
        float parts[4] = {};
        if (list->Size() != 4) {
            Fail(key, *list, "should hold 4 numbers, not " + FormatInt(list->Size()));
            return;
        }
        for (uint32_t i = 0; i < 4; ++i) {
            const JsonValue& part = (*list)[i];
            // Checked as a double, because converting a double beyond the float range is
            // undefined: 1e39 is a fine double but is refused here.
            if (!part.IsNumber() || std::fabs(part.AsDouble()) > std::numeric_limits<float>::max()) {
                Fail(key, part, "should hold numbers in the float range, not " + part.Preview());
                return;
            }
            parts[i] = static_cast<float>(part.AsDouble());
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
    }

private:
    // Gives the field's value only if it passes the type test `fits`, so the Read functions may
    // call the matching accessor without testing again. The check of the shared problem comes
    // first; it is what turns each later read into a no-op.
    const JsonValue* Find(std::string_view key, bool (JsonValue::*fits)() const, std::string_view expected) {
        if (!_problem.empty()) return nullptr;
        const JsonValue* value = _entry.Find(key);
        if (value == nullptr) {
            // An absent field has no line of its own, so the entry's line is given.
            _problem = _where + " (" + LineOf(_entry) + ") has no \"" + std::string(key) + "\"";
            return nullptr;
        }
        if (!(value->*fits)()) {
            Fail(key, *value, "should be " + std::string(expected) + ", not " + value->Preview());
            return nullptr;
        }
        return value;
    }

    void Fail(std::string_view key, const JsonValue& value, const std::string& what) {
        _problem = _where + "." + std::string(key) + " (" + LineOf(value) + ") " + what;
    }

    // The entry and the problem are held by reference and must outlive the reader; the name of the
    // place is its own copy.
    const JsonValue& _entry;
    std::string _where;
    std::string& _problem;
};

// The order of the reads decides which problem is reported when an entry has several. A field
// added to the channel needs a line here and one in ToJson, or it is lost between runs.
void ReadChannel(FieldReader& fields, NotificationChannel& channel) {
    fields.Read("id", channel.Id);
    fields.Read("name", channel.Name);
    fields.Read("description", channel.Description);
    fields.Read("importance", channel.Importance);
    fields.Read("showBadge", channel.CanShowBadge);
    fields.Read("lights", channel.EnableLights);
    fields.Read("vibration", channel.EnableVibration);
    fields.Read("vibrationPattern", channel.VibrationPattern);
    fields.Read("lockScreenVisibility", channel.LockScreenVisibility);
}

void ReadNotification(FieldReader& fields, Notification& notification) {
    fields.Read("title", notification.Title);
    fields.Read("body", notification.Body);
    fields.Read("colour", notification.Colour);
    fields.Read("largeIcon", notification.LargeIcon);
    fields.Read("smallIcon", notification.SmallIcon);
    fields.Read("fireTime", notification.FireTime);
    fields.Read("channel", notification.ChannelId);
}

// Every element of the list `key` of the document, read by `read`; the problem is left in `problem`.
template <class T, class ReadEntry>
std::vector<T> ReadList(const JsonValue& root, std::string_view key, ReadEntry read, std::string& problem) {
    std::vector<T> entries;
    // A problem in an earlier list ends the reading here, so its message is kept.
    if (!problem.empty()) return entries;
    const JsonValue* list = root.Find(key);
    if (list == nullptr || !list->IsArray()) {
        // A missing list is located by the line of the top-level object, a list of the wrong type
        // by its own.
        problem = "\"" + std::string(key) + "\" " +
                  (list == nullptr ? "is missing" : "should be a list, not " + list->Preview()) + " (" +
                  LineOf(list == nullptr ? root : *list) + ")";
        return entries;
    }
    for (uint32_t i = 0; i < list->Size() && problem.empty(); ++i) {
        const JsonValue& element = (*list)[i];
        const std::string where = std::string(key) + "[" + FormatInt(i) + "]";
        if (!element.IsObject()) {
            problem = where + " (" + LineOf(element) + ") should be an object, not " + element.Preview();
            break;
        }
        FieldReader fields(element, where, problem);
        // The entry is added with its defaults and filled in place. One that fails stays in the
        // list half filled, so the caller must look at the problem before using the result.
        read(fields, entries.emplace_back());
    }
    return entries;
}

}  // namespace

// The pointer goes into Channels and is good only until that vector changes. Null means no channel
// has the id; if two had it, the first would be found.
const NotificationChannel* NotificationSchedule::FindChannel(std::string_view id) const {
    for (const NotificationChannel& channel : Channels) {
        if (channel.Id == id) return &channel;
    }
    return nullptr;
}

std::string NotificationSchedule::ToJson() const {
    // Made as an array explicitly: a default JSON value is null, and an empty schedule would then
    // be written as null, which ReadList refuses. The ordered type keeps the fields in the order
    // given here.
    nlohmann::ordered_json channels = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : Channels) {
        // The library makes an object of a braced list whose elements are all pairs starting with
        // a string. The colour below starts with a number, so it becomes an array of four.
        channels.push_back({{"id", channel.Id},
                            {"name", channel.Name},
                            {"description", channel.Description},
                            {"importance", channel.Importance},
                            {"showBadge", channel.CanShowBadge},
                            {"lights", channel.EnableLights},
                            {"vibration", channel.EnableVibration},
                            {"vibrationPattern", channel.VibrationPattern},
                            {"lockScreenVisibility", channel.LockScreenVisibility}});
    }
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    for (const Notification& notification : Pending) {
        const Color& colour = notification.Colour;
        pending.push_back({{"title", notification.Title},
                           {"body", notification.Body},
                           {"colour", {colour.r, colour.g, colour.b, colour.a}},
                           {"largeIcon", notification.LargeIcon},
                           {"smallIcon", notification.SmallIcon},
                           {"fireTime", notification.FireTime.time_since_epoch().count()},
                           {"channel", notification.ChannelId}});
    }
    const nlohmann::ordered_json document = {{"channels", channels}, {"notifications", pending}};
    // Titles and bodies come from callers: a broken UTF-8 sequence in one is replaced rather than
    // refused, so that the schedule can always be written.
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

Result<NotificationSchedule> NotificationSchedule::FromJson(std::string_view text) {
    Result<std::shared_ptr<const JsonDocument>> document = JsonDocument::Parse(text);
    if (!document) return Result<NotificationSchedule>::Error(document.error());
    // `root` belongs to the parsed document, so `document` has to stay in scope until the lists
    // have been read.
    const JsonValue& root = document.value()->Root();
    if (!root.IsObject())
        return Result<NotificationSchedule>::Error("the top level should be an object, not " +
                                                   root.Preview());

    std::string problem;
    NotificationSchedule schedule;
    schedule.Channels = ReadList<NotificationChannel>(root, "channels", ReadChannel, problem);
    schedule.Pending = ReadList<Notification>(root, "notifications", ReadNotification, problem);
    // One check serves both lists, since the second read does nothing after a problem in the
    // first. The result is all or nothing: a single bad field refuses the whole schedule.
    if (!problem.empty()) return Result<NotificationSchedule>::Error(problem);
    return Result<NotificationSchedule>::Ok(std::move(schedule));
}

}  // namespace halvorn

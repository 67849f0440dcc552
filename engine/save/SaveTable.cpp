/*
 * Keeps one table of typed saved values in an in-memory map and hands each change to the store,
 * which owns the file. The typed setters wrap their argument in a Value and meet in Set, which
 * checks the can-save switch and drops writes that change nothing. The typed getters look the key
 * up through Find and fall back to the caller's default, and the bounded int reads build on
 * GetInt. Refused writes and unusable reads are reported through WarnOnce, which remembers the
 * keys it has named.
 */
#include "engine/save/SaveTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"

namespace halvorn {

namespace {

// The index is the position in the Value variant, not a SaveValueType number: int is 0 here but 1
// in a row. Reordering the variant's alternatives means reordering these cases.
const char* TypeName(size_t index) {
    switch (index) {
        case 0:
            return "an int";
        case 1:
            return "a float";
        case 2:
            return "a bool";
        default:
            return "a value this game cannot read";
    }
}

}  // namespace

SaveTable::SaveTable(SaveStore& store, std::string name) : _store(store), _name(std::move(name)) {}

void SaveTable::SetInt(std::string_view key, int32_t value) {
    Set(key, Value(std::in_place_type<int32_t>, value));
}

void SaveTable::SetFloat(std::string_view key, float value) {
    // Tested before Set looks at the can-save switch, so a bad value is logged even while saving
    // is off.
    if (!std::isfinite(value)) {
        WarnOnce(key, "was not saved: the value is not a finite number");
        return;
    }
    Set(key, Value(std::in_place_type<float>, value));
}

void SaveTable::SetBool(std::string_view key, bool value) {
    Set(key, Value(std::in_place_type<bool>, value));
}

void SaveTable::Set(std::string_view key, const Value& value) {
    if (!_store.CanSave()) {
        return;
    }
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        // Save points often write what is already there (inventories save on a timer); skipping those
        // saves a disk sync. Floats compare by bits so that -0 replaces 0.
        const auto* oldFloat = std::get_if<float>(&it->second);
        const auto* newFloat = std::get_if<float>(&value);
        // Variant equality compares the held type first, so int 1 over a stored true counts as a
        // change and the row gets its new type.
        bool same = oldFloat != nullptr && newFloat != nullptr
                        ? std::bit_cast<uint32_t>(*oldFloat) == std::bit_cast<uint32_t>(*newFloat)
                        : it->second == value;
        if (same) {
            return;
        }
        it->second = value;
    } else {
        it = _entries.emplace(std::string(key), value).first;
    }
    // A non-null value pointer asks for the row to be written; DeleteKey passes null to have it
    // removed.
    _store.WriteRow(*this, it->first, &it->second);
}

const SaveTable::Value* SaveTable::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

int32_t SaveTable::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const auto* number = std::get_if<int32_t>(value)) {
        return *number;
    }
    WarnOnce(key, std::string("holds ") + TypeName(value->index()) + "; read as an int it gives the default");
    return defaultValue;
}

float SaveTable::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const auto* number = std::get_if<float>(value)) {
        return *number;
    }
    WarnOnce(key,
             std::string("holds ") + TypeName(value->index()) + "; read as a float it gives the default");
    return defaultValue;
}

bool SaveTable::GetBool(std::string_view key, bool defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const auto* flag = std::get_if<bool>(value)) {
        return *flag;
    }
    WarnOnce(key, std::string("holds ") + TypeName(value->index()) + "; read as a bool it gives the default");
    return defaultValue;
}

// The fallback is clamped too: with default 0 and minimum 1, a missing key reads as 1.
int32_t SaveTable::GetIntAtLeast(std::string_view key, int32_t defaultValue, int32_t minimum) const {
    int32_t value = GetInt(key, defaultValue);
    if (value < minimum) {
        WarnOnce(key, "holds a number below " + std::to_string(minimum) + "; it reads as " +
                          std::to_string(minimum));
        return minimum;
    }
    return value;
}

// Both bounds are inclusive, and the default is returned without a range check: with default -1
// and range 0..4, a stored 7 reads as -1.
int32_t SaveTable::GetIntInRange(std::string_view key, int32_t defaultValue, int32_t minimum,
                                 int32_t maximum) const {
    int32_t value = GetInt(key, defaultValue);
    if (value < minimum || value > maximum) {
        WarnOnce(key, "holds a number outside " + std::to_string(minimum) + ".." + std::to_string(maximum) +
                          "; it reads as the default");
        return defaultValue;
    }
    return value;
}

bool SaveTable::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// The hash map has no useful order, so the names are copied out and sorted.
std::vector<std::string> SaveTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<SaveValueType> SaveTable::TypeOf(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (std::holds_alternative<int32_t>(*value)) return SaveValueType::Int;
    if (std::holds_alternative<float>(*value)) return SaveValueType::Float;
    if (std::holds_alternative<bool>(*value)) return SaveValueType::Bool;
    // An unreadable row ends here and looks like a missing key; HasKey tells the two apart.
    return std::nullopt;
}

void SaveTable::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        return;  // every row of the file is in memory, so there is nothing to delete there either
    }
    // Must come before the erase, because it->first refers to the string inside the entry.
    _store.WriteRow(*this, it->first, nullptr);
    _entries.erase(it);
}

void SaveTable::DeleteAll() {
    // The warned keys are kept, so a key that was already reported stays quiet after the table is
    // cleared.
    _entries.clear();
    _store.WriteDeleteAll(*this);
}

void SaveTable::WarnOnce(std::string_view key, std::string_view problem) const {
    // The set is shared by all problems: a key reported for its type is not reported again for its
    // range. It is mutable so that const reads can record here.
    if (!_warnedKeys.emplace(key).second) {
        return;
    }
    // The key names where the trouble is; the value itself stays out of the log.
    std::string line = "save store: key \"";
    line += key;
    line += "\" in ";
    line += _name;
    line += ' ';
    line += problem;
    Log::Warning(line);
}

void SaveTable::MarkDirty(std::string_view key) {
    // Looking up by view first builds a std::string only for a key that is not yet marked.
    if (_dirty.find(key) == _dirty.end()) {
        _dirty.emplace(key);
    }
}

}  // namespace halvorn

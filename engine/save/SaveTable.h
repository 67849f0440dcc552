#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace halvorn {

class SaveStore;

// How a value is tagged in its row. These numbers are in every player's save file: never renumber them.
enum class SaveValueType : int { Int = 1, Float = 2, Bool = 3 };

// One namespace of the save store: the game's progress, or the stored settings. A key holds one typed
// value and writing replaces it, whatever type it held before.
//
// Reads never fail. A missing key gives the caller's default. So does a key that holds another type (an
// int read of a stored bool) or a row this game cannot read (a foreign type tag, a NaN or infinity, an
// int outside 32 bits): converting would hand the game a number nobody saved, while the default is the
// value the caller already knows how to start from. Such a read writes one log line per key and run.
//
// Every row is loaded into memory when the store opens and reads are served from there; each write goes
// to memory and, before the call returns, to the file. Writes are ignored while the store's can-save
// switch is off; deletes are not (see SaveStore::SetCanSave).
class SaveTable {
public:
    SaveTable(const SaveTable&) = delete;
    SaveTable& operator=(const SaveTable&) = delete;

    void SetInt(std::string_view key, int32_t value);
    // A NaN or an infinity is refused with a log line and the key keeps what it held: no later read
    // could use it, and the value it would replace may still be good.
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // For saved numbers used as counts or levels: a value below `minimum` reads as `minimum` (a base
    // level below 1 is level 1, a negative count is none). Logged once per key.
    int32_t GetIntAtLeast(std::string_view key, int32_t defaultValue, int32_t minimum) const;
    // For saved numbers used as indices: a value outside [minimum, maximum] reads as the default, since
    // the nearest valid index would pick an item the player never chose. Logged once per key.
    int32_t GetIntInRange(std::string_view key, int32_t defaultValue, int32_t minimum, int32_t maximum) const;

    // Whether the key has a row, readable or not.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every key with a row, sorted: for developer tools that show the whole namespace.
    std::vector<std::string> Keys() const;
    // The type a key holds; empty for a missing key or a row this game cannot read.
    std::optional<SaveValueType> TypeOf(std::string_view key) const;

private:
    friend class SaveStore;

    struct Unreadable {
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<int32_t, float, bool, Unreadable>;

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    SaveTable(SaveStore& store, std::string name);

    void Set(std::string_view key, const Value& value);
    const Value* Find(std::string_view key) const;
    void WarnOnce(std::string_view key, std::string_view problem) const;
    void MarkDirty(std::string_view key);

    SaveStore& _store;
    std::string _name;  // the table's name in the file; a fixed word, never a key
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _entries;
    mutable KeySet _warnedKeys;

    // What the file still lacks while saving is suspended: keys whose row must be rewritten from memory,
    // and whether the whole table was cleared first. `_pending` holds the same for the open transaction,
    // which a failure rolls back.
    KeySet _dirty;
    bool _dirtyAll = false;
    KeySet _pending;
    bool _pendingAll = false;

    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

}  // namespace halvorn

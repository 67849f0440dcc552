#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace halvorn {

// One value of a parsed content file. Values are owned by their JsonDocument and read-only; object
// members keep the order of the file and carry their key. Every value knows the line it starts on, so
// that a problem found long after parsing can still point into the file.
class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    // A number written without fraction or exponent that fits 64 bits.
    bool IsInteger() const { return _kind == Kind::Number && _isInteger; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Each accessor gives the zero of its kind for a value of another kind.
    bool AsBool() const { return _kind == Kind::Bool && _bool; }
    double AsDouble() const {
        if (_kind != Kind::Number) return 0.0;
        return _isInteger ? static_cast<double>(_integer) : _number;
    }
    int64_t AsInt64() const { return IsInteger() ? _integer : 0; }
    std::string_view AsString() const {
        return _kind == Kind::String ? std::string_view(_chars, _count) : std::string_view();
    }

    // Elements of an array, members of an object; 0 for anything else.
    uint32_t Size() const { return IsArray() || IsObject() ? _count : 0; }
    const JsonValue& operator[](uint32_t index) const { return _children[index]; }
    const JsonValue* begin() const { return Size() ? _children : nullptr; }
    const JsonValue* end() const { return Size() ? _children + _count : nullptr; }
    // The member with this key, or null (also for values that are not objects).
    const JsonValue* Find(std::string_view key) const;

    // The key of an object member; empty otherwise.
    std::string_view Key() const { return _key; }
    uint32_t Line() const { return _line; }

    // "a string", "an array", ... for problem texts.
    static std::string_view Describe(Kind kind);
    std::string_view Describe() const { return Describe(_kind); }
    // The value as a short text for problem texts: strings quoted, containers by kind.
    std::string Preview() const;

private:
    friend class JsonParser;

    // Kept small (40 bytes): a scene file holds tens of thousands of values.
    std::string_view _key;
    union {
        double _number;
        int64_t _integer;
        const char* _chars;
        const JsonValue* _children = nullptr;
    };
    uint32_t _count = 0;  // characters of a string, elements or members of a container
    uint32_t _line = 0;
    Kind _kind = Kind::Null;
    bool _isInteger = false;
    bool _bool = false;
};

// A parsed content file. Parsing is our own: content files are large (a scene of two thousand objects
// is close to a megabyte) and loading one has to fit well inside a frame budget, which the general
// purpose library does not. It never throws; malformed input gives an error with line and column.
// Duplicate keys in an object are an error, since which of them counts would be a guess.
class JsonDocument {
public:
    static constexpr int MAX_DEPTH = 256;

    static Result<std::shared_ptr<const JsonDocument>> Parse(std::string_view text);

    const JsonValue& Root() const { return *_root; }

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    JsonDocument() = default;

private:
    friend class JsonParser;

    std::string _text;
    std::pmr::monotonic_buffer_resource _arena;
    const JsonValue* _root = nullptr;
};

}  // namespace halvorn

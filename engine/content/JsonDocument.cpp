/*
 * Turns JSON text into a tree of read-only values, or into an error with line and column. Parse
 * copies the text into a document, and a recursive parser walks that copy once. Finished values
 * wait on a stack shared by all nesting levels; when a container closes, its children move into
 * one block of the document's arena and the container takes their place. Strings without escapes
 * are views of the copied text and the others lie in the arena, so a value is valid only as long
 * as its document.
 */
#include "engine/content/JsonDocument.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/LogText.h"

namespace halvorn {

namespace {

// What some editors put before a UTF-8 text; JSON allows no byte before the value.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

// Scans the members in file order, so the cost grows with their number. The parser refuses
// duplicate keys, so the first match is the only one.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (uint32_t i = 0; i < _count; ++i) {
        if (_children[i]._key == key) return &_children[i];
    }
    return nullptr;
}

std::string_view JsonValue::Describe(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a bool";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "a value";
}

std::string JsonValue::Preview() const {
    constexpr size_t LONGEST = 48;
    switch (_kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return _bool ? "true" : "false";
        case Kind::Number: {
            char buffer[32];
            // Either form fits: a 64-bit integer takes at most 20 characters and the shortest form
            // of a double at most 24. No terminator is written, so the end comes from written.ptr.
            auto written = _isInteger ? std::to_chars(buffer, buffer + sizeof buffer, _integer)
                                      : std::to_chars(buffer, buffer + sizeof buffer, _number);
            return std::string(buffer, written.ptr);
        }
        case Kind::String: {
            std::string_view text = AsString();
            if (text.size() > LONGEST) {
                // The text is longer than LONGEST here, so text[cut] exists. If a two-byte
                // character starts at byte 47, byte 48 is its second half and the cut moves back
                // to 47.
                size_t cut = LONGEST;
                // Never split a UTF-8 sequence: back up to the start of one.
                while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
                return "\"" + std::string(text.substr(0, cut)) + "...\"";
            }
            return "\"" + std::string(text) + "\"";
        }
        case Kind::Array:
        case Kind::Object:
            return std::string(Describe());
    }
    return {};
}

// Parses one document in a single pass and is used once. A parsing step that returns false has
// already stored its message in _error, so callers just return false in turn.
class JsonParser {
public:
    JsonParser(JsonDocument& document) : _document(document) {
        _at = document._text.data();
        _end = _at + document._text.size();
        _lineStart = _at;
    }

    // A successful ParseValue leaves exactly one value on the stack, the root. It is copied into
    // the arena because the stack goes away with the parser, while the document keeps pointing at
    // the root.
    Status Run() {
        SkipSpace();
        if (!ParseValue(0)) return Status::Error(_error);
        SkipSpace();
        if (_at != _end) return Fail("unexpected text after the end of the document");
        JsonValue* root = new (Allocate(1)) JsonValue(_stack.back());
        _document._root = root;
        return Status::Ok();
    }

private:
    // Keeps the first message and ignores later ones. The position is that of _at, so a caller
    // must leave _at on the offending character before failing. Columns count bytes from 1: four
    // bytes into a line is column 5, and a two-byte character takes up two columns.
    Status Fail(std::string message) {
        if (_error.empty()) {
            _error = "line " + std::to_string(_line) + ", column " +
                     std::to_string(static_cast<long>(_at - _lineStart) + 1) + ": " + std::move(message);
        }
        return Status::Error(_error);
    }
    bool Failed(std::string message) {
        (void)Fail(std::move(message));  // the text stays in _error; this caller only stops
        return false;
    }
    bool Unexpected(char c) {
        // The mark is looked for only when parsing stops at the very first byte, so a good file
        // never pays for the test.
        if (_at == _document._text.data() && _document._text.starts_with(BYTE_ORDER_MARK))
            return Failed(
                "the file starts with a byte-order mark (bytes EF BB BF), which JSON does not allow; "
                "save it as UTF-8 without one");
        return Failed("unexpected character '" + LogText(std::string_view(&c, 1)) + "'");
    }

    // Gives raw memory: the caller must construct the values in it. They are never destroyed one
    // by one, which is fine for a type that holds only views, pointers and numbers; the arena
    // releases the memory with the document.
    JsonValue* Allocate(size_t count) {
        void* memory = _document._arena.allocate(sizeof(JsonValue) * count, alignof(JsonValue));
        return static_cast<JsonValue*>(memory);
    }

    // The only place that counts lines. That is enough, since a raw newline inside a string is an
    // error and no other token can contain one. A "\r\n" pair counts once, through its '\n'.
    void SkipSpace() {
        while (_at != _end) {
            char c = *_at;
            if (c == '\n') {
                ++_line;
                _lineStart = _at + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++_at;
        }
    }

    // On success exactly one value has been pushed on the stack, and _at is just past it.
    // Containers push themselves, which is why their cases return directly. The depth is the
    // number of containers around the value.
    bool ParseValue(int depth) {
        if (_at == _end) return Failed("the document ends where a value should be");
        JsonValue value;
        // Taken before the contents are parsed, so a container carries the line of its opening
        // bracket, not of its closing one.
        value._line = _line;
        switch (*_at) {
            case '{':
                return ParseContainer(depth, true, value);
            case '[':
                return ParseContainer(depth, false, value);
            case '"': {
                std::string_view text;
                if (!ParseString(text)) return false;
                value._kind = JsonValue::Kind::String;
                value._chars = text.data();
                value._count = static_cast<uint32_t>(text.size());
                break;
            }
            case 't':
                if (!Literal("true")) return false;
                value._kind = JsonValue::Kind::Bool;
                value._bool = true;
                break;
            case 'f':
                if (!Literal("false")) return false;
                value._kind = JsonValue::Kind::Bool;
                break;
            // A fresh value is already Null, so there is nothing to set.
            case 'n':
                if (!Literal("null")) return false;
                break;
            default:
                if (!ParseNumber(value)) return false;
        }
        _stack.push_back(value);
        return true;
    }

    // Compares only the word's own length: "truex" passes here, and the 'x' is then refused by the
    // caller, as a missing ',' in a list or as text after the end of the document.
    bool Literal(std::string_view word) {
        if (static_cast<size_t>(_end - _at) < word.size() || std::memcmp(_at, word.data(), word.size()) != 0)
            return Unexpected(*_at);
        _at += word.size();
        return true;
    }

    // Checks the JSON form by hand before converting, since from_chars would also take forms such
    // as "01" or "1.". The scan moves p and leaves _at on the first character until the number is
    // accepted, so errors point at the start of the number.
    bool ParseNumber(JsonValue& value) {
        const char* start = _at;
        const char* p = _at;
        if (p != _end && *p == '-') ++p;
        const char* digits = p;
        while (p != _end && *p >= '0' && *p <= '9') ++p;
        // Every character that starts no other value ends up here, so this is also the error for
        // stray text such as "]" or "x".
        if (p == digits) return Unexpected(*start);
        // Counts only the digits before the point: "0" and "-0.5" have one and pass, "01" has two
        // and fails.
        if (*digits == '0' && p - digits > 1) return Failed("a number may not start with 0");
        bool integral = true;
        if (p != _end && *p == '.') {
            integral = false;
            const char* fraction = ++p;
            while (p != _end && *p >= '0' && *p <= '9') ++p;
            if (p == fraction) return Failed("a number needs digits after its point");
        }
        if (p != _end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != _end && (*p == '+' || *p == '-')) ++p;
            const char* exponent = p;
            while (p != _end && *p >= '0' && *p <= '9') ++p;
            if (p == exponent) return Failed("a number needs digits in its exponent");
        }
        value._kind = JsonValue::Kind::Number;
        if (integral) {
            int64_t integer = 0;
            // An integer too large for 64 bits, such as 9223372036854775808, fails here and is
            // read as a double below, with the precision of one.
            auto [end, error] = std::from_chars(start, p, integer);
            if (error == std::errc() && end == p) {
                value._isInteger = true;
                value._integer = integer;
                _at = p;
                return true;
            }
        }
        double number = 0.0;
        auto [end, error] = std::from_chars(start, p, number);
        if (end != p || (error != std::errc() && error != std::errc::result_out_of_range))
            return Failed("a number could not be read");
        // Out of range leaves the value unwritten; strtod tells overflow (infinity) from underflow (zero).
        if (error == std::errc::result_out_of_range)
            number = std::strtod(std::string(start, p).c_str(), nullptr);
        value._number = number;
        _at = p;
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool ReadHex4(uint32_t& out) {
        if (_end - _at < 4) return Failed("a \\u escape needs four hex digits");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigit(_at[i]);
            if (digit < 0) return Failed("a \\u escape needs four hex digits");
            out = out * 16 + static_cast<uint32_t>(digit);
        }
        _at += 4;
        return true;
    }

    // Expects a code that is no surrogate and not past U+10FFFF, which the escape handling
    // ensures. The lead byte takes the top bits and each following byte six more: U+20AC gives E2
    // 82 AC.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Length of the UTF-8 sequence starting at `p`, 0 when it is not a well-formed one (overlong forms,
    // surrogates and values past U+10FFFF included): text goes to labels, and the font code trusts it.
    static size_t Utf8Length(const char* p, const char* end) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
        // Tests the bound before reading the byte. The callers ask for the bytes in order and stop
        // at the first failure, so nothing at or past `end` is read.
        auto continuation = [&](size_t i) { return p + i < end && (byte(i) & 0xC0) == 0x80; };
        unsigned char lead = byte(0);
        // C0 and C1 are left out because they could only start overlong forms. They fall through
        // to the 0 at the end, as does a continuation byte with no lead.
        if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            if (!continuation(1) || !continuation(2)) return 0;
            // After E0, a second byte below A0 would encode a value under U+0800, which fits two
            // bytes; after ED, one from A0 up would encode a surrogate.
            if (lead == 0xE0 && byte(1) < 0xA0) return 0;
            if (lead == 0xED && byte(1) >= 0xA0) return 0;
            return 3;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
            // The same idea for four bytes: F0 with less than 90 stays under U+10000, and F4 with
            // 90 or more goes past U+10FFFF.
            if (lead == 0xF0 && byte(1) < 0x90) return 0;
            if (lead == 0xF4 && byte(1) >= 0x90) return 0;
            return 4;
        }
        return 0;
    }

    // Expects _at on the opening quote and leaves it after the closing one. Starts by scanning
    // without a copy, and changes to building an unescaped copy at the first backslash.
    bool ParseString(std::string_view& out) {
        ++_at;  // the opening quote
        const char* start = _at;
        // The common case, no escapes: the value is a view of the document's own copy of the text.
        while (_at != _end && *_at != '"' && *_at != '\\') {
            auto c = static_cast<unsigned char>(*_at);
            if (c >= 0x20 && c < 0x80) {
                ++_at;
                continue;
            }
            if (c < 0x20)
                return Failed(c == '\n' ? "a string is not closed on its line"
                                        : "a control character in a string");
            size_t length = Utf8Length(_at, _end);
            if (length == 0) return Failed("a string is not valid UTF-8");
            _at += length;
        }
        if (_at == _end) return Failed("a string is not closed");
        if (*_at == '"') {
            out = std::string_view(start, static_cast<size_t>(_at - start));
            ++_at;
            return true;
        }
        // _at is on the first backslash here; the bytes before it have been checked already and
        // are taken over as they are.
        std::string unescaped(start, _at);
        while (_at != _end && *_at != '"') {
            auto c = static_cast<unsigned char>(*_at);
            if (c < 0x20)
                return Failed(c == '\n' ? "a string is not closed on its line"
                                        : "a control character in a string");
            if (c >= 0x80) {
                size_t length = Utf8Length(_at, _end);
                if (length == 0) return Failed("a string is not valid UTF-8");
                unescaped.append(_at, length);
                _at += length;
                continue;
            }
            if (c != '\\') {
                unescaped += static_cast<char>(c);
                ++_at;
                continue;
            }
            ++_at;
            // A backslash as the last byte leaves the loop with _at at the end, so the test after
            // the loop reports the string as not closed.
            if (_at == _end) break;
            char escape = *_at++;
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    unescaped += escape;
                    break;
                case 'b':
                    unescaped += '\b';
                    break;
                case 'f':
                    unescaped += '\f';
                    break;
                case 'n':
                    unescaped += '\n';
                    break;
                case 'r':
                    unescaped += '\r';
                    break;
                case 't':
                    unescaped += '\t';
                    break;
                case 'u': {
                    uint32_t code = 0;
                    if (!ReadHex4(code)) return false;
                    // Characters past U+FFFF are written as two escapes, a high half (D800 to
                    // DBFF) and then a low half (DC00 to DFFF). A low half that comes first has no
                    // partner.
                    if (code >= 0xDC00 && code <= 0xDFFF)
                        return Failed("a \\u escape holds half of a character");
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        uint32_t low = 0;
                        if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
                            return Failed("a \\u escape holds half of a character");
                        _at += 2;
                        if (!ReadHex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return Failed("a \\u escape holds half of a character");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(unescaped, code);
                    break;
                }
                default:
                    // Steps back onto the character after the backslash, so that the column points
                    // at it.
                    --_at;
                    return Failed("unknown escape '\\" + std::string(1, escape) + "'");
            }
        }
        if (_at == _end) return Failed("a string is not closed");
        ++_at;
        // The local string ends with this call, while the view must last as long as the document,
        // so the bytes move to the arena.
        char* copy = static_cast<char*>(_document._arena.allocate(unescaped.size() + 1, 1));
        std::memcpy(copy, unescaped.data(), unescaped.size());
        out = std::string_view(copy, unescaped.size());
        return true;
    }

    // Parses a list or an object from its opening bracket on. Only objects read a key and a ':'
    // before each value; the rest is common to both.
    bool ParseContainer(int depth, bool isObject, JsonValue& value) {
        // Bounds the recursion, and with it the use of the call stack. The root has depth 0, so
        // 256 containers may be nested and the next one is refused.
        if (depth >= JsonDocument::MAX_DEPTH)
            return Failed("values are nested deeper than " + std::to_string(JsonDocument::MAX_DEPTH) +
                          " levels");
        const char close = isObject ? '}' : ']';
        ++_at;
        // The children are the stack entries from here up. For [1,[2,3]] the outer list starts at
        // 0 and the inner one at 1; the inner list takes 2 and 3 off and pushes itself, which
        // leaves the outer list two entries, 1 and the inner list.
        const size_t first = _stack.size();
        SkipSpace();
        if (_at != _end && *_at == close) {
            ++_at;
        } else {
            while (true) {
                std::string_view key;
                if (isObject) {
                    if (_at == _end || *_at != '"') return Failed("an object member needs a quoted key");
                    if (!ParseString(key)) return false;
                    SkipSpace();
                    if (_at == _end || *_at != ':')
                        return Failed("a ':' should follow the key \"" + std::string(key) + "\"");
                    ++_at;
                    SkipSpace();
                }
                if (!ParseValue(depth + 1)) return false;
                // ParseValue has just pushed this value, so it is the top of the stack. In a list
                // the key stays empty.
                _stack.back()._key = key;
                SkipSpace();
                // After a comma another member must follow. A closing bracket there is an error,
                // raised by the key test in an object and by ParseValue in a list.
                if (_at != _end && *_at == ',') {
                    ++_at;
                    SkipSpace();
                    continue;
                }
                if (_at != _end && *_at == close) {
                    ++_at;
                    break;
                }
                return Failed(isObject ? "a ',' or '}' is missing" : "a ',' or ']' is missing");
            }
        }
        const size_t count = _stack.size() - first;
        // Has to run while the members are still on the stack, since it reads their keys there.
        if (isObject && HasDuplicateKey(first, count)) return false;
        value._kind = isObject ? JsonValue::Kind::Object : JsonValue::Kind::Array;
        value._count = static_cast<uint32_t>(count);
        if (count > 0) {
            // One contiguous block lets a value reach its children with a pointer and a count.
            // Copying a child keeps its own children pointer good, because arena memory never
            // moves.
            JsonValue* children = Allocate(count);
            std::uninitialized_copy(_stack.begin() + static_cast<std::ptrdiff_t>(first), _stack.end(),
                                    children);
            value._children = children;
            _stack.resize(first);
        }
        _stack.push_back(value);
        return true;
    }

    // Returns true when a key repeats, with the error already recorded. A null data pointer means
    // that none was found; this also works for the key "", whose view is empty but points into the
    // text.
    bool HasDuplicateKey(size_t first, size_t count) {
        if (count < 2) return false;
        std::string_view duplicate;
        // Up to 16 members, comparing each pair takes at most 120 steps and no allocation. Larger
        // objects sort a separate list of the keys, which puts equal ones side by side and leaves
        // the members in file order.
        if (count <= 16) {
            for (size_t i = first; i < first + count && duplicate.data() == nullptr; ++i) {
                const std::string_view key = _stack[i]._key;
                for (size_t j = i + 1; j < first + count; ++j) {
                    const std::string_view other = _stack[j]._key;
                    // Length and first character reject most pairs cheaply. The test for empty
                    // must come before key[0]; the sizes are equal by then, so it covers both
                    // keys.
                    if (key.size() == other.size() && (key.empty() || key[0] == other[0]) && key == other) {
                        duplicate = _stack[i]._key;
                        break;
                    }
                }
            }
        } else {
            std::vector<std::string_view> keys;
            keys.reserve(count);
            for (size_t i = first; i < first + count; ++i) keys.push_back(_stack[i]._key);
            std::sort(keys.begin(), keys.end());
            auto found = std::adjacent_find(keys.begin(), keys.end());
            if (found != keys.end()) duplicate = *found;
        }
        if (duplicate.data() == nullptr) return false;
        Failed("the key \"" + std::string(duplicate) + "\" appears twice in one object");
        return true;
    }

    JsonDocument& _document;
    const char* _at;
    const char* _end;
    const char* _lineStart;
    uint32_t _line = 1;
    // Finished values whose container is still open, for all nesting levels at once.
    std::vector<JsonValue> _stack;
    std::string _error;
};

// The text must be in place before the parser is built, since its constructor takes pointers into
// it, and must not change afterwards, since keys and strings are views of it. The document is
// created on the heap and cannot be copied, so those views stay good for its whole life.
Result<std::shared_ptr<const JsonDocument>> JsonDocument::Parse(std::string_view text) {
    auto document = std::make_shared<JsonDocument>();
    document->_text.assign(text);
    JsonParser parser(*document);
    Status parsed = parser.Run();
    if (!parsed) return Result<std::shared_ptr<const JsonDocument>>::Error(parsed.error());
    return Result<std::shared_ptr<const JsonDocument>>::Ok(std::move(document));
}

}  // namespace halvorn

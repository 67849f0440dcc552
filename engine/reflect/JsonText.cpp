#include "engine/reflect/JsonText.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

// Length of the well-formed UTF-8 sequence at `at`, 0 when there is none (overlong forms, surrogates
// and values past U+10FFFF are not well formed).
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t code = 0;
    uint32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool ReadsBackAs(const std::string& text, float value) {
    double read = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && std::fabs(read) <= FLT_MAX && static_cast<float>(read) == value;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else if (const size_t length = Utf8Length(text, i); length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            out += "\xEF\xBF\xBD";
        }
        ++i;
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, float value) {
    if (!std::isfinite(value)) return AppendJsonString(out, FormatGeneral(value));
    std::string text = FormatGeneral(value);
    // The shortest float text may sit so close to the next float that reading it as a double first
    // lands on the other one, or just past the float range (the largest float): then the exact text of
    // the value as a double, which always reads back.
    if (!ReadsBackAs(text, value)) text = FormatGeneral(static_cast<double>(value));
    out += text;
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) return AppendJsonString(out, FormatGeneral(value));
    out += FormatGeneral(value);
}

void AppendJsonNumber(std::string& out, int64_t value) {
    out += FormatInt(value);
}

}  // namespace halvorn

/*
 * Escapes raw bytes one at a time into printable text for a log line. The limit counts input
 * bytes, so the result can reach four times maxBytes, plus the note giving the full length.
 */
#include "engine/core/LogText.h"

namespace halvorn {

std::string LogText(std::string_view bytes, size_t maxBytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    const std::string_view shown = bytes.substr(0, maxBytes);
    std::string text;
    text.reserve(shown.size() + 16);
    for (const char c : shown) {
        // Where char is signed, a byte such as 0xE9 would be negative and the shift below would
        // index before HEX.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case '\\':
                text += "\\\\";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default:
                if (byte >= 0x20 && byte < 0x7f) {
                    text += c;
                } else {
                    text += "\\x";
                    text += HEX[byte >> 4];
                    text += HEX[byte & 0xf];
                }
        }
    }
    if (shown.size() < bytes.size()) {
        text += "... (" + std::to_string(bytes.size()) + " bytes in all)";
    }
    return text;
}

}  // namespace halvorn

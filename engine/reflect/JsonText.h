#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvorn {

// Pieces of JSON text as content files hold them, appended to `out`. Numbers never depend on the
// machine's locale, and each reads back as exactly the value written.

// Quoted and escaped; bytes that are not UTF-8 become U+FFFD, since content files must be UTF-8.
void AppendJsonString(std::string& out, std::string_view text);
// The shortest text that reads back as the same float through the content reader, which reads a double
// and narrows it. Values that are not finite have no JSON number: they are written as the quoted
// strings "NaN", "Infinity" and "-Infinity", which no number field accepts.
void AppendJsonNumber(std::string& out, float value);
void AppendJsonNumber(std::string& out, double value);
void AppendJsonNumber(std::string& out, int64_t value);

}  // namespace halvorn

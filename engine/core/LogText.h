#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvorn {

// Bytes that came from outside the game (a server's answer, a file kept from an earlier run) as they may
// appear in a log line: printable ASCII as it is, a backslash doubled, and every other byte as \n, \r, \t
// or \xNN, so that no control sequence reaches a terminal and no line is broken in two. Longer input is
// cut after `maxBytes` bytes and says how long it was.
std::string LogText(std::string_view bytes, size_t maxBytes = 120);

}  // namespace halvorn

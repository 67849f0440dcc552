#pragma once

#include <string_view>

#include "engine/core/SourcePlace.h"

namespace halvorn {

// Prints what broke (the condition, the message, file:line) to stderr and aborts. Only development
// builds call it; stderr is written directly, not through the Log: a capture would keep the text in
// memory that the abort throws away, and a listener (the developer panel) may itself rely on the state
// that just broke.
[[noreturn]] void StopOnBrokenInvariant(std::string_view condition, std::string_view message,
                                        SourcePlace where);

}  // namespace halvorn

// An invariant of the code, not a check of input: bad input gets an error, never this. A development build
// stops where it breaks; the shipping build compiles it away, though the condition and the message are
// still checked by the compiler and count as used.
#if HALVORN_DEV_FEATURES
#define HALVORN_ASSERT(condition, message)               \
    (static_cast<bool>(condition) ? static_cast<void>(0) \
                                  : ::halvorn::StopOnBrokenInvariant(#condition, (message), HALVORN_HERE))
#else
#define HALVORN_ASSERT(condition, message) \
    static_cast<void>(sizeof(static_cast<bool>(condition)) + sizeof(std::string_view(message)))
#endif

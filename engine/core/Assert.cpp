/*
 * Reports a broken invariant on stderr and ends the process.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace halvorn {

void StopOnBrokenInvariant(std::string_view condition, std::string_view message, SourcePlace where) {
    // A string_view need not end in a zero byte, so "%.*s" gets its length.
    std::fprintf(stderr, "[fatal] %s:%u: %.*s (%.*s does not hold)\n", where.File, where.Line,
                 static_cast<int>(message.size()), message.data(), static_cast<int>(condition.size()),
                 condition.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace halvorn

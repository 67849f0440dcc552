#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace halvorn {

void StopOnBrokenInvariant(std::string_view condition, std::string_view message, std::source_location where) {
    std::fprintf(stderr, "[fatal] %s:%u: %.*s (%.*s does not hold)\n", where.file_name(),
                 static_cast<unsigned>(where.line()), static_cast<int>(message.size()), message.data(),
                 static_cast<int>(condition.size()), condition.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace halvorn

#pragma once

#include <optional>

namespace halvorn {

// The memory the process holds in RAM now (VmRSS), in mebibytes; nothing where the system does not say.
std::optional<double> ResidentMebibytes();

}  // namespace halvorn

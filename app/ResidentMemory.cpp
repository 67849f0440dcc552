/*
 * Reads the process's own status text from Linux's /proc, and gives nothing where that file or its
 * line is absent.
 */
#include "app/ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace halvorn {

std::optional<double> ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        // "VmRSS: 20480 kB" loses its six-character label, then 20480 / 1024 gives 20.
        std::istringstream fields(line.substr(6));
        double kibibytes = 0.0;
        if (fields >> kibibytes) return kibibytes / 1024.0;
    }
    return std::nullopt;
}

}  // namespace halvorn

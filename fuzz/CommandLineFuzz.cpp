// Feeds arbitrary command lines to the game's own option parsing, as a mistyped or hostile command line
// would: the bytes split at NUL into arguments. "--help" goes last, so that every value is converted and
// checked as a run would check it, and the game then only prints its help instead of starting. Nothing
// may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define main HalvornMain
#include "app/main.cpp"
#undef main

#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A command line the help flag does not stop may start the game or name files to write: it does so in
    // a folder of its own, never in the player's save folder or the fuzzer's working folder.
    static char folder[] = "/tmp/halvorn-cli-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
    setenv("HOME", folder, 1);
    setenv("XDG_DATA_HOME", folder, 1);
    // The help text of every run is not worth the time of writing it.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments{"halvorn"};
    std::string argument;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(argument);
    // Twice: an option left waiting for its value takes the first as that value (a file named "--help").
    arguments.emplace_back("--help");
    arguments.emplace_back("--help");
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    HalvornMain(static_cast<int>(arguments.size()), argv.data());
    return 0;
}

// Opens arbitrary bytes as the save file, as a damaged disk or a hand-edited save would leave it, reads
// every kind of value, and writes one. Nothing may crash, hang or trip a sanitizer, and a store that takes
// writes must give them back when opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied before every input and removed at exit; in memory where the
// machine has a tmpfs.
class FuzzFolder {
public:
    FuzzFolder() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "halvorn-save-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        _path = pattern;
    }
    ~FuzzFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

const fs::path& Folder() {
    static const FuzzFolder folder;
    return folder.Path();
}

void Empty(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        fs::remove_all(entry, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    halvorn::LogCapture quiet;
    const fs::path& folder = Folder();
    Empty(folder);
    const fs::path file = folder / halvorn::SaveStore::FILE_NAME;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    bool takesWrites = false;
    {
        auto store = halvorn::SaveStore::Open(file);
        for (const char* key : {"Money", "Current_Base_Level", "IS_PLAYER_IN_DUNGEON", ""}) {
            store->GetInt(key, 1);
            store->GetFloat(key, 1.0f);
            store->GetBool(key, true);
            store->GetIntInRange(key, 1, 0, 10);
            store->Settings().GetBool(key, true);
        }
        store->SetInt("Money", 4150);
        store->Settings().SetBool("Music", false);
        takesWrites = !store->IsSavingSuspended();
    }
    if (takesWrites) {
        auto reopened = halvorn::SaveStore::Open(file);
        if (reopened->GetInt("Money") != 4150 || reopened->Settings().GetBool("Music", true)) std::abort();
    }
    Empty(folder);
    return 0;
}

#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace halvorn {

// Where content files come from: the content folder on disk, or files held in memory (tests, tools).
// Paths are relative to the content folder and use '/': "data/economy/Money.json".
class ContentSource {
public:
    static ContentSource FromDirectory(std::filesystem::path root);
    static ContentSource FromMemory(std::map<std::string, std::string, std::less<>> files);

    // Content files are small; anything larger is a mistake (a generated dump, a wrong file) that would
    // take the memory of many times its size to load.
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    // A file over MAX_FILE_BYTES is an error, found before it is read.
    Result<std::string> Read(std::string_view path) const;
    // Every ".json" file below the folder ("data", "templates", ...), sorted by path.
    std::vector<std::string> List(std::string_view folder) const;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    std::shared_ptr<const std::map<std::string, std::string, std::less<>>> _files;  // set for memory sources
};

}  // namespace halvorn

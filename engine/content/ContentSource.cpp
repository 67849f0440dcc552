#include "engine/content/ContentSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace halvorn {

ContentSource ContentSource::FromDirectory(std::filesystem::path root) {
    ContentSource source;
    source._root = std::move(root);
    return source;
}

ContentSource ContentSource::FromMemory(std::map<std::string, std::string, std::less<>> files) {
    ContentSource source;
    source._files = std::make_shared<const std::map<std::string, std::string, std::less<>>>(std::move(files));
    return source;
}

Result<std::string> ContentSource::Read(std::string_view path) const {
    if (_files) {
        auto found = _files->find(path);
        if (found == _files->end())
            return Result<std::string>::Error("there is no file " + std::string(path));
        return Result<std::string>::Ok(found->second);
    }
    std::filesystem::path file = _root / std::filesystem::path(std::string(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return Result<std::string>::Error("there is no file " + std::string(path));
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Result<std::string>::Error("the file " + std::string(path) + " cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return Result<std::string>::Error("the file " + std::string(path) + " cannot be read");
    return Result<std::string>::Ok(std::move(text).str());
}

std::vector<std::string> ContentSource::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::string prefix = std::string(folder) + "/";
    if (_files) {
        for (const auto& [path, text] : *_files) {
            if (path.starts_with(prefix) && path.ends_with(".json")) paths.push_back(path);
        }
        return paths;
    }
    std::error_code error;
    std::filesystem::path base = _root / std::string(folder);
    if (!std::filesystem::is_directory(base, error)) return paths;
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            paths.push_back(it->path().lexically_relative(_root).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace halvorn

/*
 * Serves content files by relative path, from a map held in memory or from a folder on disk. Which
 * of the two applies is decided by whether _files is set, so Read and List both test it before
 * they touch _root. Read reports its failures as Result errors, while List has no way to report
 * one and gives an empty list for a missing folder.
 */
#include "engine/content/ContentSource.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace halvorn {

ContentSource ContentSource::FromDirectory(std::filesystem::path root) {
    ContentSource source;
    source._root = std::move(root);
    return source;
}

ContentSource ContentSource::FromMemory(std::map<std::string, std::string, std::less<>> files) {
    ContentSource source;
    // Copies of the source share this one const map, so copying a source does not copy the file
    // texts.
    source._files = std::make_shared<const std::map<std::string, std::string, std::less<>>>(std::move(files));
    return source;
}

namespace {

Result<std::string> TooLarge(std::string_view path, std::uintmax_t bytes) {
    return Result<std::string>::Error("the file " + std::string(path) + " is " + std::to_string(bytes) +
                                      " bytes, over the limit of 16 MB for a content file");
}

}  // namespace

Result<std::string> ContentSource::Read(std::string_view path) const {
    static_assert(MAX_FILE_BYTES == 16 * 1024 * 1024, "the message names the limit");
    if (_files) {
        // The map's std::less<> compares a string_view with its keys directly, without building a
        // string for the search.
        auto found = _files->find(path);
        if (found == _files->end())
            return Result<std::string>::Error("there is no file " + std::string(path));
        if (found->second.size() > MAX_FILE_BYTES) return TooLarge(path, found->second.size());
        return Result<std::string>::Ok(found->second);
    }
    std::filesystem::path file = _root / std::filesystem::path(std::string(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return Result<std::string>::Error("there is no file " + std::string(path));
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // When the size cannot be taken, its value means nothing, so neither this test nor the reserve
    // below uses it; the block loop then enforces the limit alone.
    if (!error && size > MAX_FILE_BYTES) return TooLarge(path, size);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Result<std::string>::Error("the file " + std::string(path) + " cannot be opened");
    // Read in blocks and stopped past the limit, in case the file grew since its size was taken.
    std::string text;
    if (!error) text.reserve(static_cast<size_t>(size));
    std::vector<char> block(64 * 1024);
    // The last block is usually short: read() then reports failure, yet gcount() still tells how
    // many bytes arrived. A file of 100000 bytes gives 65536, then 34464, then 0, which ends the
    // loop.
    while (stream.read(block.data(), static_cast<std::streamsize>(block.size())) || stream.gcount() > 0) {
        text.append(block.data(), static_cast<size_t>(stream.gcount()));
        if (text.size() > MAX_FILE_BYTES) return TooLarge(path, text.size());
    }
    if (stream.bad()) return Result<std::string>::Error("the file " + std::string(path) + " cannot be read");
    return Result<std::string>::Ok(std::move(text));
}

std::vector<std::string> ContentSource::List(std::string_view folder) const {
    std::vector<std::string> paths;
    // The slash keeps the folder "data" from also matching "database/x.json".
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
    // Directory iteration has no specified order; the map above is already walked in key order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace halvorn

/*
 * Settles on one content folder by trying candidates in order of preference, where a candidate
 * counts only if it passes the project-file test. An explicit choice is final: it is used or
 * reported as an error, and the other places are not tried in its stead.
 */
#include "app/ContentFolder.h"

#include <system_error>

namespace halvorn {

namespace {

constexpr const char* PROJECT_FILE = "project.json";
constexpr const char* CONTENT_FOLDER_NAME = "assets";

// The error_code overload turns a missing or unreadable folder into a plain false instead of an
// exception.
bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / PROJECT_FILE, error);
}

// The executable's own folder and each folder above it, for its assets folder.
std::optional<std::filesystem::path> FromExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // For /src/build/game this tries /src/build/assets, then /src/assets, then /assets.
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (HoldsContent(folder / CONTENT_FOLDER_NAME)) return folder / CONTENT_FOLDER_NAME;
        // The root is its own parent and never becomes empty, so without this break the walk would
        // not end.
        if (folder == folder.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

Result<std::filesystem::path> FindContentFolder(const std::optional<std::filesystem::path>& asked) {
    if (asked) {
        if (HoldsContent(*asked)) return Result<std::filesystem::path>::Ok(*asked);
        return Result<std::filesystem::path>::Error("the content folder " + asked->string() + " has no " +
                                                    PROJECT_FILE);
    }
    if (HoldsContent(CONTENT_FOLDER_NAME)) {
        return Result<std::filesystem::path>::Ok(std::filesystem::path(CONTENT_FOLDER_NAME));
    }
    if (auto found = FromExecutable()) return Result<std::filesystem::path>::Ok(*found);
    return Result<std::filesystem::path>::Error(
        std::string("no content folder: neither ./") + CONTENT_FOLDER_NAME +
        " nor an assets folder above the executable holds " + PROJECT_FILE + "; name one with --assets DIR");
}

}  // namespace halvorn

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace halvorn {

// The files of the remote configuration: one a developer passes on the command line, and the copy of the
// last good fetched answer kept next to the save store.
class RemoteConfigFile {
public:
    // The whole file, or an error naming the file and what was wrong; a file larger than `maxBytes` is
    // refused unread, as an answer of that size would be.
    static Result<std::string> Read(const std::filesystem::path& file, size_t maxBytes);

    // Replaces the file so that a reader finds the old text or the new one, never a part: the text goes
    // to a temporary file in the same folder, which is synced and then renamed over the old one.
    static Status WriteAtomically(const std::filesystem::path& file, std::string_view text);
};

}  // namespace halvorn

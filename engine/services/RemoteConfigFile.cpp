/*
 * Reads a size-limited file into memory and replaces a file's content in one step. Read checks the
 * kind and size of the file before opening it and then counts what it really got. WriteAtomically
 * depends on its order: write, sync, close, rename, then sync the folder; a failure up to the
 * rename removes the temporary file and leaves the old one untouched.
 */
#include "engine/services/RemoteConfigFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// write() may take fewer bytes than it was offered, so the loop drops what was written and goes on
// with the rest: 100 bytes of which 60 were taken leave 40 for the next round. A call interrupted
// by a signal is repeated.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename only survives a power cut once the folder's own entry list is on the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: by now the new file is already in place, so a folder that cannot be opened is
    // not reported as a failed write.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

Result<std::string> RemoteConfigFile::Read(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return Result<std::string>::Error(Quoted(file) + " does not exist");
    // Turned away before opening, because opening a named pipe, for example, could block until
    // somebody writes to it.
    if (!std::filesystem::is_regular_file(status))
        return Result<std::string>::Error(Quoted(file) + " is not a file");
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > maxBytes) {
        return Result<std::string>::Error(Quoted(file) + " is larger than " +
                                          FormatInt(static_cast<int64_t>(maxBytes)) + " bytes");
    }

    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Result<std::string>::Error(Quoted(file) + " cannot be opened: " + SystemError(errno));
    // Read one byte past the limit, in case the file grew since its size was taken.
    std::string text(maxBytes + 1, '\0');
    // A file shorter than the buffer ends this read with eofbit and failbit set, which is the
    // normal case; hence the test for bad() alone, and gcount() for the true length.
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad()) return Result<std::string>::Error(Quoted(file) + " cannot be read");
    text.resize(static_cast<size_t>(stream.gcount()));
    if (text.size() > maxBytes) {
        return Result<std::string>::Error(Quoted(file) + " is larger than " +
                                          FormatInt(static_cast<int64_t>(maxBytes)) + " bytes");
    }
    return Result<std::string>::Ok(std::move(text));
}

Status RemoteConfigFile::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    // A bare file name has an empty parent path and means the current folder. The temporary file
    // must share the target's folder because rename() cannot cross file systems.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string temporary = (folder / (file.filename().string() + ".XXXXXX")).string();
    // mkostemp replaces the X's in place, so from here on `temporary` holds the real name that the
    // rename and the clean-up need.
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return Status::Error("cannot create a file in '" + folder.string() + "': " + SystemError(errno));

    // The data must be on the disk before the rename; otherwise a power cut could leave the final
    // name pointing at incomplete text.
    const bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // close() may change errno, so the reason for a failed write or sync is kept first.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Status::Error("cannot write " + Quoted(temporary) + ": " +
                             SystemError(written ? errno : writeError));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Status::Error("cannot replace " + Quoted(file) + ": " + SystemError(renameError));
    }
    SyncFolder(folder);
    return Status::Ok();
}

}  // namespace halvorn

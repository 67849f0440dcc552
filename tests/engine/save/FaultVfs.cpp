/*
 * Wraps SQLite's default file system in a second one that passes calls on and fails chosen ones
 * according to g_mode. SetMode registers the wrapper on its first call, so it has to run before a
 * database is opened under NAME. Open then places the platform's file object behind a small header
 * whose method table leads SQLite to the functions here, and these forward to that inner file.
 * DiskFull is looked up at each write, truncate and sync, and so reaches files already open.
 */
#include "tests/engine/save/FaultVfs.h"

#include <sqlite3.h>

namespace halvorn {

namespace {

FaultVfs::Mode g_mode = FaultVfs::Mode::Healthy;
sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs{};

// Our file is a header followed by the platform layer's own file.
struct FaultFile {
    sqlite3_file Header;
    sqlite3_file* Inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file)->Inner;
}

int Close(sqlite3_file* file) {
    sqlite3_file* inner = Inner(file);
    // An inner file that never opened has no method table, and there is nothing to close.
    return inner->pMethods != nullptr ? inner->pMethods->xClose(inner) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Refused before the platform is called, so the file keeps its old content.
    if (g_mode == FaultVfs::Mode::DiskFull) {
        return SQLITE_FULL;
    }
    return Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (g_mode == FaultVfs::Mode::DiskFull) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    // SQLite must hear that the data did not reach the disk, or it would count a commit as
    // durable.
    if (g_mode == FaultVfs::Mode::DiskFull) {
        return SQLITE_IOERR_FSYNC;
    }
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), result);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), op, argument);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
    return Inner(file)->pMethods->xShmMap(Inner(file), page, pageSize, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Inner(file)->pMethods->xShmBarrier(Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    // Memory-mapped reads would bypass the layer; asking for none keeps every access going through it.
    *pointer = nullptr;
    (void)file;
    (void)offset;
    (void)amount;
    // Success with a null pointer is how SQLite is told that no mapping is available; it then
    // falls back on xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, pointer);
}

// The entries are positional and must follow the order in sqlite3_io_methods. Version 3 is what
// makes SQLite look at Fetch and Unfetch; version 2 would end at the shared-memory calls.
const sqlite3_io_methods METHODS = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<FaultFile*>(file);
    // The inner file lives in the memory right after the header, which SQLite allocates because
    // SetMode adds both sizes into szOsFile.
    ours->Inner = reinterpret_cast<sqlite3_file*>(ours + 1);
    // Cleared first, so that after the platform's open a non-null table means there is a file to
    // close.
    ours->Inner->pMethods = nullptr;
    ours->Header.pMethods = nullptr;
    if (g_mode == FaultVfs::Mode::ReadOnly && (flags & SQLITE_OPEN_READWRITE) != 0) {
        // Create and delete-on-close go together with write access, so they are dropped with it:
        // READWRITE | CREATE becomes READONLY. An open that asked for reading only passes
        // unchanged.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) |
                SQLITE_OPEN_READONLY;
    }
    const int code = g_base->xOpen(g_base, name, ours->Inner, flags, outFlags);
    // Goes by the method table and not by the code: SQLite closes a file whose table is set even
    // if the open failed, and the inner file needs that close.
    if (ours->Inner->pMethods != nullptr) {
        ours->Header.pMethods = &METHODS;
    }
    return code;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    const int code = g_base->xAccess(g_base, name, flags, result);
    // Only the question whether a file may be written is answered with no; checks for existence
    // keep the true answer.
    if (code == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && g_mode == FaultVfs::Mode::ReadOnly) {
        *result = 0;
    }
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    // Both faults refuse deletion, since this tests for anything but Healthy.
    if (g_mode != FaultVfs::Mode::Healthy) {
        return SQLITE_IOERR_DELETE;
    }
    return g_base->xDelete(g_base, name, syncDirectory);
}

}  // namespace

void FaultVfs::SetMode(Mode mode) {
    if (g_base == nullptr) {
        g_base = sqlite3_vfs_find(nullptr);
        // Starts from a copy, so the entries not replaced below keep calling the platform's
        // functions, with its pAppData copied along.
        g_vfs = *g_base;
        g_vfs.zName = NAME;
        g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_base->szOsFile;
        g_vfs.xOpen = Open;
        g_vfs.xAccess = Access;
        g_vfs.xDelete = Delete;
        // The copied link belongs to the platform layer's place in SQLite's list; registering sets
        // a new one.
        g_vfs.pNext = nullptr;
        // The 0 keeps the platform layer as the default, so only databases that ask for NAME get
        // the faults.
        sqlite3_vfs_register(&g_vfs, 0);
    }
    g_mode = mode;
}

}  // namespace halvorn

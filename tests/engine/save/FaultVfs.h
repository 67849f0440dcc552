#pragma once

namespace halvorn {

// An SQLite file-system layer over the platform's own that plays a broken disk on demand, so that the
// save store's handling of it can be tested as any user (permissions do not stop root).
class FaultVfs {
public:
    static constexpr const char* NAME = "halvorn-fault";

    enum class Mode {
        Healthy,
        DiskFull,  // every write, truncate and sync fails as on a full disk
        ReadOnly,  // files open read-only, as on a read-only mount
    };

    // Registers the layer (once) and sets how it behaves from now on, also for files already open.
    static void SetMode(Mode mode);
};

// Puts the layer back to healthy when the test ends, whatever happens in between.
class FaultVfsScope {
public:
    FaultVfsScope() { FaultVfs::SetMode(FaultVfs::Mode::Healthy); }
    ~FaultVfsScope() { FaultVfs::SetMode(FaultVfs::Mode::Healthy); }
    FaultVfsScope(const FaultVfsScope&) = delete;
    FaultVfsScope& operator=(const FaultVfsScope&) = delete;
};

}  // namespace halvorn

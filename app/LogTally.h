#pragma once

#include "engine/core/Log.h"

namespace halvorn {

// Counts the warnings and errors of a run while still writing every line to stderr (unless the log is
// silenced): it records the log, and each Drain writes out and counts what came since the last one.
class LogTally {
public:
    void Drain();
    int Errors() const { return _errors; }
    int Warnings() const { return _warnings; }

private:
    LogCapture _capture;
    int _errors = 0;
    int _warnings = 0;
};

}  // namespace halvorn

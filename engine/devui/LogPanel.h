#pragma once

#if HALVORN_DEV_FEATURES

#include "engine/core/Log.h"

namespace halvorn {

class LogRing;

// The recent log lines at or above a chosen level, newest at the bottom.
class LogPanel {
public:
    bool Open = true;

    void Draw(LogRing& ring);

private:
    LogLevel _minimum = LogLevel::Info;
    bool _follow = true;
};

}  // namespace halvorn

#endif

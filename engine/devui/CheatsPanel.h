#pragma once

#if HALVORN_DEV_FEATURES

namespace halvorn {

class DevCommands;

// The game's developer commands, one collapsible group per section.
class CheatsPanel {
public:
    bool Open = true;

    void Draw(DevCommands& commands);
};

}  // namespace halvorn

#endif

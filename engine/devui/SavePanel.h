#pragma once

#if HALVORN_DEV_FEATURES

#include <array>

namespace halvorn {

class SaveStore;

// The save store's keys and values, both namespaces, narrowed by a text filter on the key.
class SavePanel {
public:
    bool Open = true;

    void Draw(const SaveStore& store);

private:
    std::array<char, 64> _filter{};
};

}  // namespace halvorn

#endif

#pragma once

#include <cstdint>

namespace halvorn {

// Which upgrade panel an upgrade area opens; each panel answers only its own kind.
enum class UpgradePopupType : int32_t {
    PlayerUpgrades = 0,
    WorkerUpgrades = 1,
    SoldierUpgrades = 2,
};

}  // namespace halvorn

#pragma once

#include <cstddef>

namespace halvorn {

class Transform;

// What enemies need from a base's turrets: where to stand when attacking each one, and which are
// unlocked. Enemies march on these points; the spawner's cap grows with the unlocked share.
class ITurretHolder {
public:
    virtual ~ITurretHolder() = default;

    virtual size_t TurretCount(bool active) const = 0;
    // The enemy point of the index-th active (unlocked) or inactive (locked) turret; none when out of
    // range or missing.
    virtual Transform* EnemyPoint(bool active, size_t index) const = 0;
    size_t TotalTurretCount() const { return TurretCount(true) + TurretCount(false); }
};

}  // namespace halvorn

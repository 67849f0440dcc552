#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class HealthBase;

// A blob shrinks as it loses health, down to MinScale, where it stays until it is used again.
class BlobScaleController : public Component {
public:
    Ref<HealthBase> BlobHealth;
    float MinScale = 0.5f;

    static void Reflect(TypeBuilder<BlobScaleController>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector3 CurrentScale() const { return _currentScale; }

private:
    void OnHealthChanged(int32_t change);

    Vector3 _beginScale = Vector3::One();
    Vector3 _currentScale = Vector3::One();
};

}  // namespace halvorn

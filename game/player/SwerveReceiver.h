#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class SwerveInput;

// The base of the components that follow a swerve drag: each receives every scaled delta of
// SwerveController while it is enabled.
class SwerveReceiver : public Component {
public:
    Ref<SwerveInput> SwerveController;

    static void Reflect(TypeBuilder<SwerveReceiver>& builder);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnSwerveDelta(Vector2 delta) = 0;

private:
    void ReceiveSwerve(Vector2 delta) { OnSwerveDelta(delta); }

    Ref<SwerveInput> _listeningTo;
};

}  // namespace halvorn

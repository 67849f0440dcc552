#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ProgressBar;
class RefValue;

// A progress bar on this object bound to a fraction (a Float01Ref or a FloatRef): set on its first frame
// and at every write of the value while enabled.
class RefValueProgressBar : public Component {
public:
    RefValue* Reference = nullptr;

    static void Reflect(TypeBuilder<RefValueProgressBar>& builder);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Show();

    RefValue* _subscribedTo = nullptr;
};

}  // namespace halvorn

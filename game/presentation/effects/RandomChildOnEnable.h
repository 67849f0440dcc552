#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Shows one of its children, picked at random at each enable, and hides the rest: one prop among
// several looks.
class RandomChildOnEnable : public Component {
public:
    static void Reflect(TypeBuilder<RandomChildOnEnable>& builder);

    void OnEnable() override;
};

}  // namespace halvorn

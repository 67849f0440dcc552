#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The door sounds of the base, bound to the events of the player going in and out.
class BaseEnterExitSoundController : public Component {
public:
    static void Reflect(TypeBuilder<BaseEnterExitSoundController>& builder);

    void PlayBaseEnterSound();
    void PlayBaseExitSound();
};

}  // namespace halvorn

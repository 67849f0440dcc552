#pragma once

#include "game/player/carrying/ObstacleCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// An obstacle that does nothing more than its effect and event.
class BasicObstacle : public ObstacleCore {
public:
    static void Reflect(TypeBuilder<BasicObstacle>& builder);

protected:
    void AfterHitting() override {}
};

}  // namespace halvorn

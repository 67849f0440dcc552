#include "game/framework/FpsLimiter.h"

#include "engine/scene/World.h"

namespace halvorn {

void FpsLimiter::OnCreate() {
    GetWorld().GetTime().SetTargetFrameRate(TargetFps);
}

}  // namespace halvorn

#include "game/framework/FpsLimiter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void FpsLimiter::OnCreate() {
    GetWorld().GetTime().SetTargetFrameRate(TargetFps);
}

void FpsLimiter::Reflect(TypeBuilder<FpsLimiter>& builder) {
    builder.Field("TargetFps", &FpsLimiter::TargetFps);
}

}  // namespace halvorn

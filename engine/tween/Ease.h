#pragma once

#include <optional>
#include <string_view>

namespace halvorn {

// The easing curves a tween can follow. Content files name them by these member names ("OutBack").
// There are no curve assets: an ease is always one of these plus its overshoot (or amplitude) and period.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every tween starts with this ease unless it is given another. Reactions, returns and bobs that name no
// ease use it, so it has to look right for a short move that settles: a quick start that slows into place.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// How far the back eases pull past their ends (about 10%); also the elastic eases' default amplitude.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// Progress in [0, 1] mapped through the ease; t outside [0, 1] is clamped, and every ease gives exactly
// 0 at 0 and exactly 1 at 1. Back eases read `overshootOrAmplitude` as the overshoot. Elastic eases read
// it as the amplitude (values below 1 count as 1) and take `period`, where 0 means the customary 0.3
// (0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0.0f);

// The member name ("InOutSine"), as content files write it.
std::string_view ToString(Ease ease);
// The ease named exactly by its member name; nothing for any other text.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace halvorn

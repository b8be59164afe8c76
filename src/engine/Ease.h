#pragma once
// Easing curves: the standard families, each as In, Out and InOut.
// Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The eased fraction for t in [0, 1] (t is clamped).
float Evaluate(Ease ease, float t);
// "Linear", "InQuad", ... as the enumerator is spelled.
std::string_view EaseName(Ease ease);

}  // namespace engine

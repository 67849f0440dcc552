#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;
class Image;
class ObjectTemplate;
class RectTransform;

// A bar filled in whole steps, with a divider from StepperTemplate between each two steps. A step
// count below 1 counts as one step, so the fill never divides by zero.
class ProgressBarStepper : public Component {
public:
    const ObjectTemplate* StepperTemplate = nullptr;
    Ref<Image> FilledImage;
    bool ShowIconOnEdge = false;
    Ref<RectTransform> EdgeIcon;

    static void Reflect(TypeBuilder<ProgressBarStepper>& builder);

    // Rebuilds the dividers; the fill stays as it was until the next SetFilledStepCount.
    void SetTotalStepCount(int32_t count);
    void SetFilledStepCount(int32_t count);
    float FillAmount() const { return _fillAmount; }
    int32_t StepCount() const { return _stepCount; }

    void OnCreate() override;

private:
    void RebuildSteppers();

    float _fillAmount = 0.0f;
    int32_t _stepCount = 5;
    int32_t _filledStepCount = 0;
    std::vector<Ref<GameObject>> _steppers;
};

}  // namespace halvorn

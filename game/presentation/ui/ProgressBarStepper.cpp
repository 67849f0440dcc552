/*
 * Keeps a bar's fill and the dividers between its steps. The dividers are children of the filled
 * image and are rebuilt from scratch when the step count is set, while the fill is the filled
 * count over the total, drawn by ProgressBar::Redraw. Set the total first, since the fill is
 * worked out from the total at the time of the call.
 */
#include "game/presentation/ui/ProgressBarStepper.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/ProgressBar.h"

namespace halvorn {

void ProgressBarStepper::OnCreate() {
    // The bar starts empty with one step, whatever the field's initial value, until the setters
    // are called.
    _stepCount = 1;
    RebuildSteppers();
    _filledStepCount = 0;
    _fillAmount = 0.0f;
    ProgressBar::Redraw(FilledImage.Get(), ShowIconOnEdge, EdgeIcon.Get(), _fillAmount);
}

void ProgressBarStepper::SetTotalStepCount(int32_t count) {
    _stepCount = count;
    RebuildSteppers();
}

void ProgressBarStepper::SetFilledStepCount(int32_t count) {
    _filledStepCount = count;
    const float steps = static_cast<float>(std::max(_stepCount, 1));
    // 3 of 4 steps give 0.75, and 6 of 4 are held at 1; _filledStepCount keeps the count as it was
    // passed.
    _fillAmount = std::clamp(static_cast<float>(count) / steps, 0.0f, 1.0f);
    ProgressBar::Redraw(FilledImage.Get(), ShowIconOnEdge, EdgeIcon.Get(), _fillAmount);
}

void ProgressBarStepper::RebuildSteppers() {
    Image* image = FilledImage.Get();
    if (image == nullptr) return;
    World& world = GetWorld();
    Transform& bar = image->GetTransform();
    // Loops over a copy, since destroying a child may change the list being walked. Every child of
    // the bar goes, not just the dividers made here.
    for (Transform* child : std::vector<Transform*>(bar.Children())) world.Destroy(child->GetGameObject());
    _steppers.clear();
    if (StepperTemplate == nullptr) return;
    const int32_t steps = std::max(_stepCount, 1);
    const RectTransform* barRect = image->GetComponent<RectTransform>();
    // Read once per rebuild, so after a resize the dividers keep their old places until the step
    // count is set again.
    const float width = barRect != nullptr ? ProgressBar::SizeOf(*barRect).x : 0.0f;
    // One divider fewer than steps: 4 steps on a width of 200 put them at 50, 100 and 150, and a
    // single step has none.
    for (int32_t i = 1; i < steps; ++i) {
        GameObject& divider = world.Instantiate(*StepperTemplate, &bar);
        if (auto* rect = divider.GetComponent<RectTransform>()) {
            // From the bar's left edge: the divider's anchors sit at the bar's left.
            rect->AnchorMin = rect->AnchorMax = {0.0f, 0.5f};
            rect->AnchoredPosition = {width * static_cast<float>(i) / static_cast<float>(steps), 0.0f};
        }
        _steppers.push_back(divider.Handle());
    }
}

void ProgressBarStepper::Reflect(TypeBuilder<ProgressBarStepper>& builder) {
    builder.Field("StepperTemplate", &ProgressBarStepper::StepperTemplate)
        .Field("FilledImage", &ProgressBarStepper::FilledImage)
        .Field("ShowIconOnEdge", &ProgressBarStepper::ShowIconOnEdge)
        .Field("EdgeIcon", &ProgressBarStepper::EdgeIcon)
        .Operation("SetTotalStepCount", &ProgressBarStepper::SetTotalStepCount)
        .Operation("SetFilledStepCount", &ProgressBarStepper::SetFilledStepCount);
}

}  // namespace halvorn

/*
 * Keeps a slider's value within its range and tells listeners of changes. Pointer input ends in
 * SetValue, which constrains, compares, stores and then notifies; the reflected Value property
 * takes the silent path instead.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Slider::Reflect(TypeBuilder<Slider>& builder) {
    builder.Field("MinValue", &Slider::MinValue)
        .Field("MaxValue", &Slider::MaxValue)
        .Field("WholeNumbers", &Slider::WholeNumbers)
        .Field("Interactable", &Slider::Interactable)
        .Field("OnValueChanged", &Slider::OnValueChanged)
        .Field("TrackColor", &Slider::TrackColor)
        .Field("FillColor", &Slider::FillColor)
        .Field("HandleColor", &Slider::HandleColor)
        .Property("Value", &Slider::SetValueWithoutNotify)
        .Operation("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float value) const {
    // Keeping the present value makes SetValue see no change and stay silent.
    if (!Mathf::IsFinite(value)) return _value;
    // Lets a reversed range work: 10 to 0 clamps to 0..10.
    const float low = Mathf::Min(MinValue, MaxValue);
    const float high = Mathf::Max(MinValue, MaxValue);
    const float clamped = Mathf::Clamp(value, low, high);
    // Rounding can leave a fractional range, hence the second clamp: in 0..3.6, 3.6 rounds to 4
    // and is brought back to 3.
    return WholeNumbers ? Mathf::Clamp(std::round(clamped), std::ceil(low), std::floor(high)) : clamped;
}

void Slider::SetValue(float value) {
    const float constrained = Constrain(value);
    if (constrained == _value) return;
    // Stored before the events, so a listener that reads the value gets the new one.
    _value = constrained;
    ValueChanged.Invoke(_value);
    OnValueChanged.Invoke();
}

float Slider::NormalizedValue() const {
    return MaxValue != MinValue ? Mathf::InverseLerp(MinValue, MaxValue, _value) : 0.0f;
}

void Slider::SetValueFromPointer(float x, const UiRect& rect) {
    if (!(rect.Width() > 0)) return;
    const float along = Mathf::Clamp01((x - rect.Min.x) / rect.Width());
    SetValue(MinValue + (MaxValue - MinValue) * along);
}

}  // namespace halvorn

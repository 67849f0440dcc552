#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A value in [MinValue, MaxValue] picked by dragging along the widget, left to right. It draws itself: a
// track across its rectangle, the filled part up to the value, and a round handle at the value. Every
// change of the value raises ValueChanged (code) and OnValueChanged (content).
class Slider : public Component {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    bool Interactable = true;
    ResponseList OnValueChanged;
    Event<float> ValueChanged;
    Color TrackColor{0.2f, 0.2f, 0.2f, 0.8f};
    Color FillColor{0.3f, 0.7f, 1.0f, 1.0f};
    Color HandleColor = Color::White();

    static void Reflect(TypeBuilder<Slider>& builder);

    float Value() const { return _value; }
    // Clamped to the range (and rounded for whole numbers); listeners hear of it only if it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = Constrain(value); }
    // 0..1 along the range.
    float NormalizedValue() const;
    // The pointer at `x` (screen pixels) over a slider laid out in `rect`.
    void SetValueFromPointer(float x, const UiRect& rect);

private:
    float Constrain(float value) const;

    float _value = 0.0f;
};

}  // namespace halvorn

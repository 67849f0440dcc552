/*
 * Joins the texts of the elements into one string for a label. Each element formats its own
 * reference, and UpdateText rebuilds the whole string at start and on each change event subscribed
 * to in OnEnable. The subscribed references are listed apart from Elements, so OnDisable undoes
 * exactly those even if the elements were edited meanwhile.
 */
#include "game/presentation/ui/RefValueText.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"

namespace halvorn {

namespace {

// More decimals than a float holds say nothing.
constexpr int32_t MAX_DECIMALS = 9;

}  // namespace

std::string RefValueTextElement::Text() const {
    std::string value;
    // A null reference or one of another kind adds no value, which leaves Prefix directly followed
    // by Suffix.
    if (const auto* number = dynamic_cast<const FloatRef*>(Reference)) {
        // A DecimalCount of -1 is taken as 0 and one of 12 as 9.
        value = FormatFixed(number->Value(), std::clamp(DecimalCount, 0, MAX_DECIMALS));
    } else if (const auto* count = dynamic_cast<const IntRef*>(Reference)) {
        value = FormatInt(count->Value());
    }
    return Prefix + value + Suffix;
}

void RefValueTextElement::Reflect(TypeBuilder<RefValueTextElement>& builder) {
    builder.Field("Prefix", &RefValueTextElement::Prefix)
        .Field("Reference", &RefValueTextElement::Reference)
        .Field("DecimalCount", &RefValueTextElement::DecimalCount)
        .Field("Suffix", &RefValueTextElement::Suffix)
        .Field("AutoUpdate", &RefValueTextElement::AutoUpdate);
}

void RefValueText::OnEnable() {
    for (const RefValueTextElement& element : Elements) {
        // An element skipped here still shows its newest value when another one triggers an
        // update, since the whole text is rebuilt.
        if (!element.AutoUpdate || element.Reference == nullptr) continue;
        element.Reference->OnValueChanged.Subscribe(this, &RefValueText::UpdateText);
        // A reference shared by two elements is listed twice, which keeps the unsubscribe calls
        // equal in number to the subscribe calls.
        _subscribed.push_back(element.Reference);
    }
}

void RefValueText::OnDisable() {
    for (RefValue* reference : _subscribed)
        reference->OnValueChanged.Unsubscribe(this, &RefValueText::UpdateText);
    _subscribed.clear();
}

void RefValueText::OnStart() {
    UpdateText();
}

void RefValueText::UpdateText() {
    RichTextLabel* label = Label.Get();
    // Label comes first; the label on this object is the fallback, looked up again on each update.
    if (label == nullptr) label = GetComponent<RichTextLabel>();
    if (label == nullptr) return;
    std::string text;
    for (const RefValueTextElement& element : Elements) text += element.Text();
    label->SetText(std::move(text));
}

void RefValueText::Reflect(TypeBuilder<RefValueText>& builder) {
    builder.Field("Elements", &RefValueText::Elements)
        .Field("Label", &RefValueText::Label)
        .Operation("UpdateText", &RefValueText::UpdateText);
}

}  // namespace halvorn

/*
 * Fills a text template with a stack's current numbers and shows it in a label. Enabling
 * subscribes UpdateText to the area's add and remove events, and disabling takes the same
 * subscriptions back through _subscribedTo. The first text comes from OnStart, later ones from the
 * events or from a direct call of UpdateText.
 */
#include "game/economy/stacks/StackAreaInfoText.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// The search resumes behind the inserted value, so a value that itself contained the tag would not
// be replaced again.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
}

}  // namespace

void StackAreaInfoText::OnEnable() {
    StackArea* area = Area.Get();
    if (area == nullptr) return;
    area->OnStackAdded.Subscribe(this, &StackAreaInfoText::UpdateText);
    area->OnStackRemoved.Subscribe(this, &StackAreaInfoText::UpdateText);
    // Remembered apart from Area, so that OnDisable unsubscribes from this very area even if Area
    // has been pointed elsewhere since.
    _subscribedTo = Area;
}

void StackAreaInfoText::OnDisable() {
    if (StackArea* area = _subscribedTo.Get()) {
        area->OnStackAdded.Unsubscribe(this, &StackAreaInfoText::UpdateText);
        area->OnStackRemoved.Unsubscribe(this, &StackAreaInfoText::UpdateText);
    }
    _subscribedTo = Ref<StackArea>();
}

void StackAreaInfoText::OnStart() {
    if (Area.Get() == nullptr) EditorDebug::LogWarning("StackAreaInfoText has no Area", &GetGameObject());
    if (Label() == nullptr)
        EditorDebug::LogWarning("StackAreaInfoText has no RichTextLabel on its object", &GetGameObject());
    UpdateText();
}

RichTextLabel* StackAreaInfoText::Label() {
    if (RichTextLabel* known = _label.Get()) return known;
    RichTextLabel* label = GetComponent<RichTextLabel>();
    if (label != nullptr) _label = label->Handle<RichTextLabel>();
    return label;
}

void StackAreaInfoText::UpdateText() {
    const StackArea* area = Area.Get();
    RichTextLabel* label = Label();
    if (area == nullptr || label == nullptr) return;
    // Works on a copy, so the tags in Format survive for the next update:
    // "[countInStack]/[capacity]" with 3 items and 10 slots gives "3/10".
    std::string text = Format;
    ReplaceAll(text, "[countInStack]", FormatInt(area->CountInStack));
    ReplaceAll(text, "[capacity]", FormatInt(area->Capacity()));
    ReplaceAll(text, "[emptySpace]", FormatInt(area->EmptySpace()));
    label->SetText(std::move(text));
}

void StackAreaInfoText::Reflect(TypeBuilder<StackAreaInfoText>& builder) {
    builder.Field("Area", &StackAreaInfoText::Area)
        .Field("Format", &StackAreaInfoText::Format)
        .Operation("UpdateText", &StackAreaInfoText::UpdateText);
}

}  // namespace halvorn

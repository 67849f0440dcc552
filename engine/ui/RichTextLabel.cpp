/*
 * Exposes the label to reflection. The private text is reached through its setter, the member
 * TextColor goes out as Color, and both setters are also offered as operations.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RichTextLabel::Reflect(TypeBuilder<RichTextLabel>& builder) {
    builder.Property("Text", &RichTextLabel::SetText)
        .Field("FontSize", &RichTextLabel::FontSize)
        .Field("Color", &RichTextLabel::TextColor)
        .Field("Alignment", &RichTextLabel::Alignment)
        .Field("WordWrap", &RichTextLabel::WordWrap)
        .Field("RaycastTarget", &RichTextLabel::RaycastTarget)
        .Operation("SetText", &RichTextLabel::SetText)
        .Operation("SetColor", &RichTextLabel::SetColor);
}

}  // namespace halvorn

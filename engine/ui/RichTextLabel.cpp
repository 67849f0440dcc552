#include "engine/ui/RichTextLabel.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RichTextLabel::Reflect(TypeBuilder<RichTextLabel>& builder) {
    builder.Property("Text", &RichTextLabel::SetText).Operation("SetText", &RichTextLabel::SetText);
}

}  // namespace halvorn

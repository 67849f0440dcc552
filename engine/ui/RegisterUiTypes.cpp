#include "engine/ui/RegisterUiTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace halvorn {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Register<RichTextLabel>("RichTextLabel");
    registry.Register<Image>("Image");
    registry.Register<Button>("Button");
}

}  // namespace halvorn

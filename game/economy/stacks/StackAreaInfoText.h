#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class RichTextLabel;
class StackArea;

// Writes a stack's numbers into the label on its object: Format with "[countInStack]", "[capacity]" and
// "[emptySpace]" replaced by the area's values, on the first frame and whenever the stack changes.
class StackAreaInfoText : public Component {
public:
    Ref<StackArea> Area;
    std::string Format;

    static void Reflect(TypeBuilder<StackAreaInfoText>& builder);

    void UpdateText();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // The label on this object, looked up again only while there is none.
    RichTextLabel* Label();

    Ref<StackArea> _subscribedTo;
    Ref<RichTextLabel> _label;
};

}  // namespace halvorn

#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/presentation/ui/ShadedColor.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Image;

// Tints one image (its own when ColorImage is empty) with UiColor shaded by Shade, whenever it is
// enabled and when told to.
class UIColorize : public Component {
public:
    Ref<Image> ColorImage;
    Color UiColor = UI_DEFAULT_COLOR;
    int32_t Shade = 0;

    static void Reflect(TypeBuilder<UIColorize>& builder);

    void ApplyColor();

    void OnEnable() override;
};

// Recolours many at once: every UIColorize below it (or those listed) takes the group's colour.
class UiColorizeGroup : public Component {
public:
    Color UiColor = UI_DEFAULT_COLOR;
    bool FindAllChildren = true;
    std::vector<Ref<UIColorize>> ColorizedObjects;

    static void Reflect(TypeBuilder<UiColorizeGroup>& builder);

    void ApplyColors();
};

}  // namespace halvorn

/*
 * Writes shaded colours into image tints. UIColorize works from its own UiColor and Shade;
 * UiColorizeGroup pushes one colour into many of them and has each reapply it, so the targets keep
 * their own Shade.
 */
#include "game/presentation/ui/UIColorize.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace halvorn {

void UIColorize::OnEnable() {
    ApplyColor();
}

void UIColorize::ApplyColor() {
    Image* image = ColorImage.Get();
    // The fallback is looked up at each call and not stored in ColorImage; with neither image,
    // nothing is tinted.
    if (image == nullptr) image = GetComponent<Image>();
    if (image != nullptr) image->Tint = GetShadedColor(UiColor, Shade);
}

void UIColorize::Reflect(TypeBuilder<UIColorize>& builder) {
    builder.Field("ColorImage", &UIColorize::ColorImage)
        .Field("UiColor", &UIColorize::UiColor)
        .Field("Shade", &UIColorize::Shade)
        .Operation("ApplyColor", &UIColorize::ApplyColor);
}

void UiColorizeGroup::ApplyColors() {
    std::vector<UIColorize*> targets;
    if (FindAllChildren) {
        GetGameObject().GetComponentsInChildren(targets, true);
    } else {
        for (const Ref<UIColorize>& listed : ColorizedObjects) {
            if (UIColorize* colorize = listed.Get()) targets.push_back(colorize);
        }
    }
    for (UIColorize* colorize : targets) {
        // Replaces the target's own colour, so enabling it later applies the group's colour again.
        colorize->UiColor = UiColor;
        colorize->ApplyColor();
    }
}

void UiColorizeGroup::Reflect(TypeBuilder<UiColorizeGroup>& builder) {
    builder.Field("UiColor", &UiColorizeGroup::UiColor)
        .Field("FindAllChildren", &UiColorizeGroup::FindAllChildren)
        .Field("ColorizedObjects", &UiColorizeGroup::ColorizedObjects)
        .Operation("ApplyColors", &UiColorizeGroup::ApplyColors);
}

}  // namespace halvorn

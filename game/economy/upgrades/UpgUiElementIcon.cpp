/*
 * Puts the upgrade's icon on an Image whenever the element is initialized, and punches the scale
 * when told of a level change.
 */
#include "game/economy/upgrades/UpgUiElementIcon.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void UpgUiElementIcon::Initialize(UpgradableSo* data) {
    UpgradeUiElement::Initialize(data);
    // The lookup is repeated on later calls only while no Image is held.
    if (!_image) {
        if (Image* image = GetComponent<Image>()) _image = image->Handle<Image>();
    }
    Image* image = _image.Get();
    if (image == nullptr) {
        EditorDebug::LogWarning("Upgrade icon has no Image on its object to show the icon on",
                                &GetGameObject());
        return;
    }
    // With null data the Image keeps the sprite it already has.
    if (data != nullptr) image->Sprite = data->Icon;
}

void UpgUiElementIcon::OnLevelChanged() {
    PunchScale(3, 1.0f);
}

void UpgUiElementIcon::Reflect(TypeBuilder<UpgUiElementIcon>& builder) {
    builder.Base<UpgradeUiElement>();
}

}  // namespace halvorn

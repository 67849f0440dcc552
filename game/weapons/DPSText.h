#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class RichTextLabel;
class WeaponSo;

// A weapon's damage per second on a label, refreshed from the weapon's data when told to. The label
// reads `suffix`, the whole number, then `prefix`: the content is written for that order.
class DPSText : public Component {
public:
    std::string suffix;
    std::string prefix;
    WeaponSo* Weapon = nullptr;
    Ref<RichTextLabel> Text;

    static void Reflect(TypeBuilder<DPSText>& builder);

    void UpdateText();
};

}  // namespace halvorn

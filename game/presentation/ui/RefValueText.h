#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class RefValue;
class RichTextLabel;

// One piece of a RefValueText: Prefix, the value of Reference (an IntRef as a whole number, a FloatRef
// with DecimalCount decimals and a point, whatever the device's language), Suffix.
struct RefValueTextElement {
    std::string Prefix;
    RefValue* Reference = nullptr;
    int32_t DecimalCount = 1;
    std::string Suffix;
    // Whether a write of Reference rewrites the text.
    bool AutoUpdate = false;

    static void Reflect(TypeBuilder<RefValueTextElement>& builder);
    std::string Text() const;
};

// A label assembled from reference values, in list order; written on its first frame and on every write
// of an element's value that has AutoUpdate, while enabled.
class RefValueText : public Component {
public:
    std::vector<RefValueTextElement> Elements;
    Ref<RichTextLabel> Label;

    static void Reflect(TypeBuilder<RefValueText>& builder);

    void UpdateText();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::vector<RefValue*> _subscribed;
};

}  // namespace halvorn

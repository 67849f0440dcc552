#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Image;

// A bar showing a fraction in [0, 1] by filling its image.
class ProgressBar : public Component {
public:
    Ref<Image> FilledImage;

    static void Reflect(TypeBuilder<ProgressBar>& builder);

    float Progress() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetProgress(float progress);

private:
    float _fillAmount = 0.0f;
};

}  // namespace halvorn

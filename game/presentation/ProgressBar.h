#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Image;
class RectTransform;

// A bar showing a fraction in [0, 1] by filling its image, with an optional icon riding on the edge of
// the fill (for a horizontal or vertical fill; other fills leave it where it is).
class ProgressBar : public Component {
public:
    Ref<Image> FilledImage;
    bool ShowIconOnEdge = false;
    Ref<RectTransform> EdgeIcon;

    static void Reflect(TypeBuilder<ProgressBar>& builder);

    float Progress() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetProgress(float progress);

    // Draws `fill` (already in [0, 1]) on `image` and places the edge icon; shared with the stepped bar.
    static void Redraw(Image* image, bool showIconOnEdge, RectTransform* edgeIcon, float fill);
    // The widget's width and height in canvas units: as laid out, or as authored before any layout.
    static Vector2 SizeOf(const RectTransform& rect);

private:
    float _fillAmount = 0.0f;
};

}  // namespace halvorn

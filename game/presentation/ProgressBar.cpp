/*
 * Keeps a fraction in [0, 1] and shows it as the fill of an image, with an optional icon moved
 * along the edge. SetProgress cleans and stores the value, then passes it to the static Redraw,
 * which holds no state and so can serve other bars.
 */
#include "game/presentation/ProgressBar.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace halvorn {

// Progress is bound to the setter and not to the stored field, so a value arriving that way is
// clamped and drawn too.
void ProgressBar::Reflect(TypeBuilder<ProgressBar>& builder) {
    builder.Field("FilledImage", &ProgressBar::FilledImage)
        .Field("ShowIconOnEdge", &ProgressBar::ShowIconOnEdge)
        .Field("EdgeIcon", &ProgressBar::EdgeIcon)
        .Property("Progress", &ProgressBar::SetProgress)
        .Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float progress) {
    // A NaN fills nothing rather than passing the clamp.
    _fillAmount = progress == progress ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    // The value is stored before drawing, so Progress() is right even when there is no image and
    // Redraw returns at once.
    Redraw(FilledImage.Get(), ShowIconOnEdge, EdgeIcon.Get(), _fillAmount);
}

Vector2 ProgressBar::SizeOf(const RectTransform& rect) {
    const Vector2 laidOut{rect.Width(), rect.Height()};
    // One positive side is enough to count as laid out; SizeDelta is used only when neither is
    // positive.
    return laidOut.x > 0.0f || laidOut.y > 0.0f ? laidOut : rect.SizeDelta;
}

void ProgressBar::Redraw(Image* image, bool showIconOnEdge, RectTransform* edgeIcon, float fill) {
    if (image == nullptr) return;
    if (edgeIcon != nullptr && edgeIcon->GetGameObject().ActiveSelf() != showIconOnEdge) {
        // Reached only when the icon's own active flag differs, so repeated redraws do not switch
        // it again.
        edgeIcon->GetGameObject().SetActive(showIconOnEdge);
    }
    if (image->FillAmount != fill) image->FillAmount = fill;
    if (!showIconOnEdge || edgeIcon == nullptr) return;
    const RectTransform* bar = image->GetComponent<RectTransform>();
    const Vector2 size = bar != nullptr ? SizeOf(*bar) : Vector2::Zero();
    // Offsets count from the middle of the bar: on a width of 200, a fill of 0.25 gives (0.25 -
    // 0.5) * 200 = -50, and a full bar gives 100. This expects the icon to be anchored at the
    // centre.
    switch (image->Method) {
        case FillMethod::Horizontal:
            edgeIcon->AnchoredPosition = {(fill - 0.5f) * size.x, 0.0f};
            break;
        case FillMethod::Vertical:
            edgeIcon->AnchoredPosition = {0.0f, (fill - 0.5f) * size.y};
            break;
        case FillMethod::Radial:
            break;
    }
}

}  // namespace halvorn

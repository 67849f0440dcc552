/*
 * Exposes the layout values to reflection and turns them into a pixel rectangle: the anchors give
 * a base and a span within the parent, and the authored offsets are scaled on top.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RectTransform::Reflect(TypeBuilder<RectTransform>& builder) {
    builder.Field("AnchorMin", &RectTransform::AnchorMin)
        .Field("AnchorMax", &RectTransform::AnchorMax)
        .Field("Pivot", &RectTransform::Pivot)
        .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
        .Field("SizeDelta", &RectTransform::SizeDelta)
        .Operation("StretchToParent", &RectTransform::StretchToParent);
}

void RectTransform::StretchToParent() {
    AnchorMin = Vector2::Zero();
    AnchorMax = Vector2::One();
    AnchoredPosition = Vector2::Zero();
    SizeDelta = Vector2::Zero();
}

UiRect RectTransform::Place(const UiRect& parent, Vector2 pixelsPerUnit) const {
    const Vector2 anchorLow = parent.PointAt(AnchorMin);
    const Vector2 anchorSpan = parent.PointAt(AnchorMax) - anchorLow;
    // At 2 pixels per unit, in a parent spanning 0..200 with anchors and pivot at 0.5 and a
    // SizeDelta of 50, the span is 0 and the size 100; the pivot lands at 100 and the widget
    // covers 50..150.
    const Vector2 size = anchorSpan + Vector2::Scale(SizeDelta, pixelsPerUnit);
    const Vector2 pivotPoint =
        anchorLow + Vector2::Scale(anchorSpan, Pivot) + Vector2::Scale(AnchoredPosition, pixelsPerUnit);
    const Vector2 min = pivotPoint - Vector2::Scale(size, Pivot);
    return {min, min + size};
}

}  // namespace halvorn

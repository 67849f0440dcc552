#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Where a widget sits inside its parent's rectangle, in canvas units. The anchors are fractions of the
// parent's rectangle: equal anchors pin the widget to one point of it, apart anchors stretch it. The
// pivot is the widget's own point that the anchored position places, and the point it scales about.
// SizeDelta is the size where the anchors meet, and what is added to the anchors' span where they
// stretch. The object's local scale (x, y) scales the widget and everything below it about the pivot.
class RectTransform : public Component {
public:
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 AnchoredPosition;
    Vector2 SizeDelta{100.0f, 100.0f};

    static void Reflect(TypeBuilder<RectTransform>& builder);

    // Fills the parent exactly.
    void StretchToParent();

    // The result of the last layout pass that reached this widget: its rectangle in screen pixels and
    // the pixels per canvas unit it was laid out with, across and up (zero before any pass).
    const UiRect& ScreenRect() const { return _screenRect; }
    Vector2 PixelsPerUnit() const { return _pixelsPerUnit; }
    // The laid-out size in canvas units, what game code reads as the widget's width and height.
    float Width() const { return _pixelsPerUnit.x > 0 ? _screenRect.Width() / _pixelsPerUnit.x : 0.0f; }
    float Height() const { return _pixelsPerUnit.y > 0 ? _screenRect.Height() / _pixelsPerUnit.y : 0.0f; }

    // The rectangle within `parent` (screen pixels), with `pixelsPerUnit` for the authored values.
    UiRect Place(const UiRect& parent, Vector2 pixelsPerUnit) const;
    void SetLayoutResult(const UiRect& rect, Vector2 pixelsPerUnit) {
        _screenRect = rect;
        _pixelsPerUnit = pixelsPerUnit;
    }

private:
    UiRect _screenRect;
    Vector2 _pixelsPerUnit;
};

}  // namespace halvorn

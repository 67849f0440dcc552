/*
 * Flattens the object trees of the live canvases into one list of nodes with screen rectangles,
 * and describes each canvas as a slice of that list. Compute clears the old result, settles the
 * camera, places every outermost canvas and then sorts the slices, not the nodes. PlaceCanvas
 * finds the starting rectangle and scale; AddNode and PlaceChildren call each other down the tree,
 * so a parent's rectangle is final before its children are placed in it. Rectangles are also
 * written back to each RectTransform.
 */
#include "engine/ui/UiLayout.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace halvorn {

namespace {

// A canvas inside another live canvas is laid out as part of that one.
bool IsNested(const Canvas& canvas) {
    for (Transform* parent = canvas.GetTransform().Parent(); parent; parent = parent->Parent()) {
        if (const Canvas* outer = parent->GetGameObject().GetComponent<Canvas>();
            outer && outer->IsActiveAndEnabled())
            return true;
    }
    return false;
}

// The pivot point stays where it is while the edges move: a span from 0 to 100 with pivot 0.5 and
// scale 2 becomes -50 to 150.
UiRect ScaledAbout(const UiRect& rect, Vector2 pivot, Vector2 scale) {
    const Vector2 center = rect.PointAt(pivot);
    return {center + Vector2::Scale(rect.Min - center, scale),
            center + Vector2::Scale(rect.Max - center, scale)};
}

}  // namespace

void UiLayout::Compute(World& world, Vector2 screenSize, bool includeWorldSpace) {
    _canvases.clear();
    _nodes.clear();
    Canvas::LiveCanvases(world, _live);
    Camera* camera = nullptr;
    if (includeWorldSpace) {
        // The main camera is looked up only if there is a world canvas to need it.
        for (Canvas* canvas : _live) {
            if (canvas->RenderMode != CanvasRenderMode::World) continue;
            camera = Camera::Main(world).Get();
            break;
        }
    }
    _camera = camera;
    for (Canvas* canvas : _live) {
        // Without a camera world canvases are left out, which lets PlaceCanvas use _camera
        // unchecked.
        if (canvas->RenderMode == CanvasRenderMode::World && !camera) continue;
        if (IsNested(*canvas)) continue;
        PlaceCanvas(*canvas, world, screenSize);
    }
    // Insertion sort: stable, in place (a frame allocates nothing) and quick for the few canvases there are.
    const auto drawsBefore = [](const CanvasPass& a, const CanvasPass& b) {
        // World canvases come first and so lie under the screen ones; among them the farther is
        // drawn earlier, and SortOrder decides the rest.
        if (a.WorldSpace != b.WorldSpace) return a.WorldSpace;
        if (a.WorldSpace && a.Depth != b.Depth) return a.Depth > b.Depth;
        return a.Target->SortOrder < b.Target->SortOrder;
    };
    for (size_t i = 1; i < _canvases.size(); ++i) {
        for (size_t j = i; j > 0 && drawsBefore(_canvases[j], _canvases[j - 1]); --j)
            std::swap(_canvases[j], _canvases[j - 1]);
    }
}

void UiLayout::PlaceCanvas(Canvas& canvas, World& world, Vector2 screenSize) {
    // NodeCount is filled in once the tree has been walked. Sorting later moves whole passes, and
    // their indices still point at the right nodes.
    CanvasPass pass{&canvas, canvas.RenderMode == CanvasRenderMode::World, 0.0f, _nodes.size(), 0};
    const float screenScale = canvas.ScreenScaleFactor(screenSize);
    UiRect rect{Vector2::Zero(), screenSize};
    float scale = screenScale;
    if (pass.WorldSpace) {
        const Input& input = world.GetInput();
        const Vector2 toPicture{screenSize.x / static_cast<float>(input.ScreenWidth()),
                                screenSize.y / static_cast<float>(input.ScreenHeight())};
        const Vector3 anchor = canvas.GetTransform().Position();
        const Vector3 projected = _camera->WorldToScreenPoint(anchor);
        // At or before the near plane, or with a NaN depth, the canvas is dropped. No node has
        // been added yet, so leaving here keeps the lists consistent.
        if (!(projected.z > _camera->NearClip)) return;
        pass.Depth = projected.z;
        if (canvas.WorldScaling == CanvasWorldScaling::ByDistance) {
            // The distance on screen between the anchor and a point moved by the camera's up
            // vector tells how large a world unit looks there: 50 pixels with a WorldUnitSize of
            // 0.01 give a scale of 0.5.
            const Vector3 above = _camera->WorldToScreenPoint(anchor + _camera->GetTransform().Up());
            scale = Vector2{(above.x - projected.x) * toPicture.x, (above.y - projected.y) * toPicture.y}
                        .Length() *
                    canvas.WorldUnitSize;
        }
        const Vector2 point{projected.x * toPicture.x, projected.y * toPicture.y};
        // The parent rectangle has no size, so only the canvas's own RectTransform can give it an
        // extent.
        rect = {point, point};
        if (!Mathf::IsFinite(scale) || !(scale > 0)) return;
    }
    canvas.SetScaleFactor(scale);
    GameObject& root = canvas.GetGameObject();
    const Vector2 pixelsPerUnit{scale, scale};
    if (pass.WorldSpace) {
        // The canvas's own rectangle is placed around its projected position.
        AddNode(root, rect, pixelsPerUnit);
    } else {
        // The root of a screen canvas fills the screen: its own placement and local scale are not
        // applied, unlike those of a world canvas.
        _nodes.push_back(Node{&root, rect, pixelsPerUnit});
        if (auto* own = root.GetComponent<RectTransform>()) own->SetLayoutResult(rect, pixelsPerUnit);
        PlaceChildren(root, rect, pixelsPerUnit);
    }
    pass.NodeCount = _nodes.size() - pass.FirstNode;
    _canvases.push_back(pass);
}

void UiLayout::AddNode(GameObject& object, const UiRect& parentRect, Vector2 pixelsPerUnit) {
    RectTransform* rectTransform = object.GetComponent<RectTransform>();
    UiRect rect = rectTransform ? rectTransform->Place(parentRect, pixelsPerUnit) : parentRect;
    const Vector3 localScale = object.GetTransform().LocalScale();
    const Vector2 scale{localScale.x, localScale.y};
    if (scale != Vector2::One()) {
        rect = ScaledAbout(rect, rectTransform ? rectTransform->Pivot : Vector2{0.5f, 0.5f}, scale);
        // Children inherit the scale through this value: 1.5 pixels per unit under a local scale
        // of 2 becomes 3.
        pixelsPerUnit = Vector2::Scale(pixelsPerUnit, scale);
    }
    // The parent is pushed before its children, so they are drawn over it and a backward walk
    // reaches them first.
    _nodes.push_back(Node{&object, rect, pixelsPerUnit});
    if (rectTransform) rectTransform->SetLayoutResult(rect, pixelsPerUnit);
    PlaceChildren(object, rect, pixelsPerUnit);
}

void UiLayout::PlaceChildren(GameObject& object, const UiRect& rect, Vector2 pixelsPerUnit) {
    for (Transform* child : object.GetTransform().Children()) {
        GameObject& node = child->GetGameObject();
        // An inactive object is skipped with everything below it. A nested canvas passes through
        // here like any other child.
        if (node.ActiveInHierarchy()) AddNode(node, rect, pixelsPerUnit);
    }
}

}  // namespace halvorn

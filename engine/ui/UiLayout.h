#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace halvorn {

class Camera;
class Canvas;
class GameObject;
class World;

// One layout pass over the live canvases of a world: every active object below each canvas with its
// rectangle in screen pixels, canvases in draw order, objects in hierarchy order. The lists are kept
// between passes, so that a pass allocates nothing once they have grown.
class UiLayout {
public:
    struct Node {
        GameObject* Object;
        UiRect Rect;
        Vector2 PixelsPerUnit;  // across and up, with the scales of the node and its parents
    };
    struct CanvasPass {
        Canvas* Target;
        bool WorldSpace;
        float Depth;  // in front of the camera, for world canvases
        size_t FirstNode;
        size_t NodeCount;
    };

    // `screenSize` is the size of the picture being made; Input's screen size is what the camera
    // projects to, and world canvases are mapped from that onto this.
    void Compute(World& world, Vector2 screenSize, bool includeWorldSpace);

    const std::vector<CanvasPass>& Canvases() const { return _canvases; }
    const std::vector<Node>& Nodes() const { return _nodes; }

private:
    void PlaceCanvas(Canvas& canvas, World& world, Vector2 screenSize);
    void PlaceChildren(GameObject& object, const UiRect& rect, Vector2 pixelsPerUnit);
    void AddNode(GameObject& object, const UiRect& parentRect, Vector2 pixelsPerUnit);

    std::vector<Canvas*> _live;
    std::vector<CanvasPass> _canvases;
    std::vector<Node> _nodes;
    Camera* _camera = nullptr;
};

}  // namespace halvorn

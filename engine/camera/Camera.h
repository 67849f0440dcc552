#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/camera/Ray.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class VirtualCamera;
class World;

// The camera the game is seen through. Each late update it takes the view of the live virtual camera
// (the highest Priority among the active ones; the most recently enabled wins a tie) into its own
// node and FieldOfView; with no virtual camera live it stays as it is. When the live camera changes,
// it blends over BlendSeconds from where it was, or cuts when that is 0.
//
// Screen points are pixels from the bottom-left corner of the screen (Input::ScreenWidth x
// ScreenHeight), y up.
class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    // The horizontal angle a narrow screen still shows, in degrees: on a screen narrower than
    // FieldOfView gives this, the vertical angle opens up until it does. A wider screen keeps
    // FieldOfView and shows more at the sides. 0 leaves FieldOfView alone.
    float MinHorizontalFieldOfView = 0.0f;
    float NearClip = 0.3f;
    float BlendSeconds = 0.0f;

    // The first camera in scene order that is enabled on an active object.
    static Ref<Camera> Main(World& world);

    Ref<VirtualCamera> LiveCamera() const { return _live; }
    // The vertical angle drawn on a screen of this width over height, in degrees, within 1..179.
    float VerticalFieldOfViewFor(float aspect) const;

    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 pixels) const;
    // The point `screen.z` metres in front of the camera at the screen point (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The screen point of a world point; z is its depth in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Camera>& builder);

private:
    struct Projection {
        float TanHalfHeight;
        float TanHalfWidth;
        float Width;
        float Height;
    };
    Projection GetProjection() const;
    void FindVirtualCameras();
    VirtualCamera* PickLive();

    std::vector<Ref<VirtualCamera>> _cameras;
    uint64_t _seenChangeCount = UINT64_MAX;
    Ref<VirtualCamera> _live;
    CameraState _blendFrom;
    float _blendElapsed = 0.0f;
    bool _blending = false;
    bool _hadLive = false;
};

}  // namespace halvorn

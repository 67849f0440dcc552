#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace halvorn {

class Transform;
class TweenManager;

// How a rotation tween travels to its end (given as Euler degrees).
enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // each Euler angle on its own from start to end, so -140 or 400 travel as far as asked
    WorldAxisAdd,   // the end is degrees to add about the world (for local tweens: the parent's) axes
    LocalAxisAdd,   // the end is degrees to add about the node's own axes
};

// Tweens over a scene node. Each targets its node, so it dies with the node and KillTweensOf(&node)
// stops it, and each takes every option (delay, ease, loops, relative, speed-based, callbacks). The node
// does not have to be active: pooled objects keep their tweens.
//
// Moves and jumps travel in units, rotations in degrees: that is what a speed-based tween's speed counts.
// Punches and shakes always come back exactly to the value the node had when they began; for them,
// relative and incremental loops change nothing and the speed counts the punch or strength vector.
namespace NodeTweens {

TweenHandle Move(TweenManager& tweens, Transform& node, Vector3 worldEnd, float duration);
TweenHandle MoveX(TweenManager& tweens, Transform& node, float worldEnd, float duration);
TweenHandle MoveY(TweenManager& tweens, Transform& node, float worldEnd, float duration);
TweenHandle MoveZ(TweenManager& tweens, Transform& node, float worldEnd, float duration);
TweenHandle LocalMove(TweenManager& tweens, Transform& node, Vector3 localEnd, float duration);
TweenHandle LocalMoveX(TweenManager& tweens, Transform& node, float localEnd, float duration);
TweenHandle LocalMoveY(TweenManager& tweens, Transform& node, float localEnd, float duration);
TweenHandle LocalMoveZ(TweenManager& tweens, Transform& node, float localEnd, float duration);

// Lands exactly on the end. Across the ground (X, Z) it follows the ease; its height rises and falls in
// jumpCount even arcs, each jumpPower above the straight line, timed by the clock rather than the ease.
TweenHandle Jump(TweenManager& tweens, Transform& node, Vector3 worldEnd, float jumpPower, int jumpCount,
                 float duration);
TweenHandle LocalJump(TweenManager& tweens, Transform& node, Vector3 localEnd, float jumpPower, int jumpCount,
                      float duration);

// FastBeyond360 reads the start angles in (-180, 180], so a node left at -140 comes back to 0 the short
// way it went, while an end of 400 still turns more than a full circle.
TweenHandle Rotate(TweenManager& tweens, Transform& node, Vector3 eulerEnd, float duration,
                   RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(TweenManager& tweens, Transform& node, Vector3 eulerEnd, float duration,
                        RotateMode mode = RotateMode::Fast);
TweenHandle RotateQuaternion(TweenManager& tweens, Transform& node, Quaternion worldEnd, float duration);
TweenHandle LocalRotateQuaternion(TweenManager& tweens, Transform& node, Quaternion localEnd, float duration);
// Turns, the shortest way, to face the point as seen when the tween begins.
TweenHandle LookAt(TweenManager& tweens, Transform& node, Vector3 worldPoint, float duration,
                   Vector3 up = Vector3::Up());

// Local scale.
TweenHandle Scale(TweenManager& tweens, Transform& node, Vector3 end, float duration);
TweenHandle Scale(TweenManager& tweens, Transform& node, float uniformEnd, float duration);
TweenHandle ScaleX(TweenManager& tweens, Transform& node, float end, float duration);
TweenHandle ScaleY(TweenManager& tweens, Transform& node, float end, float duration);
TweenHandle ScaleZ(TweenManager& tweens, Transform& node, float end, float duration);

// Out to the punch, then back and forth with shrinking swings until it rests at the start. Vibrato is
// swings per second; elasticity (0..1) is how far each swing goes past the start on the other side.
// Position and rotation are local.
TweenHandle PunchPosition(TweenManager& tweens, Transform& node, Vector3 punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchScale(TweenManager& tweens, Transform& node, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenHandle PunchRotation(TweenManager& tweens, Transform& node, Vector3 punchDegrees, float duration,
                          int vibrato = 10, float elasticity = 1.0f);

// Random offsets up to `strength` on each axis, fading to nothing at the end. Vibrato is shakes per
// second; randomness (0..180 degrees) is how far each shake may turn away from straight back-and-forth.
// Random numbers come from the manager's seeded generator. Position and rotation are local.
TweenHandle ShakePosition(TweenManager& tweens, Transform& node, float duration, Vector3 strength,
                          int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakePosition(TweenManager& tweens, Transform& node, float duration, float strength,
                          int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakeScale(TweenManager& tweens, Transform& node, float duration, Vector3 strength,
                       int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakeScale(TweenManager& tweens, Transform& node, float duration, float strength,
                       int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakeRotation(TweenManager& tweens, Transform& node, float duration, Vector3 strengthDegrees,
                          int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakeRotation(TweenManager& tweens, Transform& node, float duration, float strengthDegrees,
                          int vibrato = 10, float randomness = 90.0f);

}  // namespace NodeTweens

}  // namespace halvorn

/*
 * Answers geometric queries about collider shapes: nearest point, distance to a segment, sphere or
 * ray sweep, overlap of a pair, and volume. The entry points at the end switch on the shape's kind
 * and hand the work to the small helpers before them. Spheres and capsules are treated as a core
 * point or segment plus a radius, boxes are solved in their own frame, and hulls go to Bullet's
 * GJK routines. The queries build on each other: SegmentDistance samples ClosestPoint for hulls,
 * Overlap uses both, and Sweep uses ClosestPoint to place a contact once the stopping distance is
 * known. Nothing is kept between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"

namespace halvorn::detail {

namespace {

// Infinity loses to a real entry distance in std::min, so candidates can be merged without a
// separate flag, and it fails the comparison with a finite maxDistance in Sweep.
constexpr float NO_HIT = std::numeric_limits<float>::infinity();

Vector3 ToLocal(const ColliderShape& shape, Vector3 point) {
    return Quaternion::Inverse(shape.Rotation) * (point - shape.Position);
}
Vector3 ToWorld(const ColliderShape& shape, Vector3 local) {
    return shape.Position + shape.Rotation * local;
}

// Projects the point on the line and clamps the parameter to the segment. For a = (0,0,0), b =
// (0,4,0) and point (3,1,0) the parameter is 4 / 16 = 0.25, giving (0,1,0). A segment of almost no
// length returns `a`, which avoids a division by zero.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 ab = b - a;
    const float lengthSquared = ab.SqrLength();
    if (lengthSquared < 1e-12f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSquared);
}

// Pushes `point` out to `radius` from `core` unless it is already within it.
Vector3 OutToRadius(Vector3 core, Vector3 point, float radius) {
    const Vector3 offset = point - core;
    const float lengthSquared = offset.SqrLength();
    // Besides sparing the square root, this return keeps a zero offset away from the division
    // below.
    if (lengthSquared <= radius * radius) return point;
    return core + offset * (radius / std::sqrt(lengthSquared));
}

// A point inside comes back unchanged, so `point - ClampToBox(point, half)` is zero inside the box
// and the offset from its surface outside. The distance code relies on this. The point must
// already be in the box's frame.
Vector3 ClampToBox(Vector3 point, Vector3 half) {
    return {Mathf::Clamp(point.x, -half.x, half.x), Mathf::Clamp(point.y, -half.y, half.y),
            Mathf::Clamp(point.z, -half.z, half.z)};
}

// The closest points of segments p0-p1 and q0-q1, as parameters along each.
void NearestOnSegments(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, float& s, float& t) {
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = q1 - q0;
    const Vector3 r = p0 - q0;
    const float a = d1.SqrLength();
    const float e = d2.SqrLength();
    const float f = Vector3::Dot(d2, r);
    s = 0.0f;
    t = 0.0f;
    // Segments shorter than about 1e-6 are treated as points, because the formulas below divide by
    // `a` and `e`.
    if (a < 1e-12f && e < 1e-12f) return;
    if (a < 1e-12f) {
        t = Mathf::Clamp01(f / e);
        return;
    }
    const float c = Vector3::Dot(d1, r);
    if (e < 1e-12f) {
        s = Mathf::Clamp01(-c / a);
        return;
    }
    const float b = Vector3::Dot(d1, d2);
    const float denominator = a * e - b * b;
    // This is the best `s` for the infinite lines, clamped to the first segment. The denominator
    // vanishes for parallel segments, where any starting `s` is as good as another, so 0 is taken
    // and `t` is fitted to it.
    s = denominator > 1e-12f ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
    // The best `t` for that `s`. If it falls off the second segment it is pinned to the end and
    // `s` must be solved again for that end. For p from (0,0,0) to (2,0,0) and q from (3,1,0) to
    // (3,3,0), `s` clamps from 1.5 to 1, `t` comes out as -0.5 and is pinned to 0, and `s` is
    // solved again as 6 / 4, clamped to 1.
    t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
    }
}

// Distance to a convex set is convex along a segment, so a golden-section search finds where it is least;
// the search stops early once it probes a point inside.
template <class Distance>
float NearestAlongSegment(Distance distanceAt) {
    // With this ratio, the probe that survives a narrowing lands where the next interval needs
    // one, so each round costs a single new distance call.
    constexpr float RATIO = 0.6180339887f;
    float low = 0.0f;
    float high = 1.0f;
    float left = high - RATIO;
    float right = RATIO;
    float leftValue = distanceAt(left);
    float rightValue = distanceAt(right);
    // Thirty-two rounds shrink the interval to about 2e-7 of the segment. A probe value of zero
    // ends the loop, since no distance can be lower.
    for (int i = 0; i < 32 && leftValue > 0 && rightValue > 0; ++i) {
        // By convexity the minimum cannot lie beyond the worse probe, so the part outside it is
        // dropped.
        if (leftValue < rightValue) {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - RATIO * (high - low);
            leftValue = distanceAt(left);
        } else {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + RATIO * (high - low);
            rightValue = distanceAt(right);
        }
    }
    float best = left;
    float bestValue = leftValue;
    if (rightValue < bestValue) {
        best = right;
        bestValue = rightValue;
    }
    // The probes only close in on the ends without reaching them, so the ends are tested
    // separately. On a tie the inner probe is kept.
    for (float end : {0.0f, 1.0f}) {
        if (distanceAt(end) < bestValue) {
            best = end;
            bestValue = distanceAt(end);
        }
    }
    return best;
}

// The cast is unchecked, so the pointer must refer to a convex library shape. Overlap sends boxes
// through here as well as hulls.
const btConvexShape* Hull(const btCollisionShape* library) {
    return static_cast<const btConvexShape*>(library);
}

btTransform ShapeTransform(const ColliderShape& shape) {
    return ToBullet(shape.Position, shape.Rotation);
}

Vector3 ClosestOnHull(const ColliderShape& shape, const btCollisionShape* library, Vector3 point) {
    btGjkEpaSolver2::sResults results;
    const btScalar distance =
        btGjkEpaSolver2::SignedDistance(ToBullet(point), 0, Hull(library), ShapeTransform(shape), results);
    // A point inside or touching the hull is its own answer, and so is one for which the solver
    // reports no separation. SegmentDistance then reads the distance as zero.
    if (distance <= 0 || results.status != btGjkEpaSolver2::sResults::Separated) return point;
    return FromBullet(results.witnesses[0]);
}

// Entry distance of a ray into a sphere; the origin must lie outside it.
float RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    // Solves |m + t * direction| = radius for the smaller t, with a leading coefficient of 1, so
    // `direction` must be of unit length. From 5 in front of a sphere of radius 1: b = -5, c = 24,
    // the discriminant is 1 and the entry is at 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = m.SqrLength() - radius * radius;
    // The origin is outside and the ray heads away from the centre, so both roots lie behind it.
    if (c > 0 && b > 0) return NO_HIT;
    const float discriminant = b * b - c;
    if (discriminant < 0) return NO_HIT;
    return std::max(0.0f, -b - std::sqrt(discriminant));
}

// Entry distance of a ray into a capsule around segment a-b; the origin must lie outside it.
float RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius) {
    // The capsule is the union of two end spheres and the cylinder between them, and the earliest
    // entry wins. The spheres alone are the answer when the segment has no length.
    float best = std::min(RaySphere(origin, direction, a, radius), RaySphere(origin, direction, b, radius));
    const Vector3 ab = b - a;
    const float length = ab.Length();
    if (length < 1e-6f) return best;
    const Vector3 axis = ab / length;
    const Vector3 fromA = origin - a;
    const Vector3 offset = fromA - axis * Vector3::Dot(fromA, axis);
    // With the axial part removed from both offset and direction, the cylinder becomes a circle
    // and the ray a line in the plane across the axis.
    const Vector3 across = direction - axis * Vector3::Dot(direction, axis);
    const float qa = across.SqrLength();
    // A ray parallel to the axis can enter from outside only through an end sphere, and `qa` would
    // be a zero divisor.
    if (qa < 1e-12f) return best;
    const float qb = Vector3::Dot(offset, across);
    const float qc = offset.SqrLength() - radius * radius;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0) return best;
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    const float along = Vector3::Dot(fromA + direction * t, axis);
    // The side counts only between the two ends, since the infinite cylinder goes on past them.
    // With a = (0,0,0), b = (0,2,0), radius 0.5 and a ray from (3,1,0) along -X, t = 3 - 0.5 = 2.5
    // and `along` = 1, so the hit is kept.
    if (t >= 0 && along >= 0 && along <= length) best = std::min(best, t);
    return best;
}

// Slab test of a ray against the box of half extents `half` around the origin; the ray's origin must
// lie outside the box. `axis` receives the index of the face it enters through.
float RayBox(Vector3 origin, Vector3 direction, Vector3 half, int& axis) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float h[3] = {half.x, half.y, half.z};
    // The ray is inside the box while it is inside all three slabs: from the latest entry to the
    // earliest exit. From (-5,0.5,0) along +X against half extents of 1, X gives 4 to 6, Y and Z
    // set no limit, and the result is 4 through axis 0.
    float enter = -NO_HIT;
    float leave = NO_HIT;
    axis = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab is either outside it for good or not limited by it. Either way
        // the division below must be skipped.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > h[i]) return NO_HIT;
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
        }
        leave = std::min(leave, far);
        if (enter > leave) return NO_HIT;
    }
    // A negative entry means that the box lies behind the origin or around it.
    return enter >= 0 ? enter : NO_HIT;
}

// A box grown by `radius` is the union of the box stretched along each axis and the capsules around its
// twelve edges; its entry point lies on one of them.
float RayRoundedBox(Vector3 origin, Vector3 direction, Vector3 half, float radius) {
    int axis = 0;
    float best = NO_HIT;
    best = std::min(best, RayBox(origin, direction, half + Vector3{radius, 0, 0}, axis));
    best = std::min(best, RayBox(origin, direction, half + Vector3{0, radius, 0}, axis));
    best = std::min(best, RayBox(origin, direction, half + Vector3{0, 0, radius}, axis));
    // `along` is the direction of an edge, and the two bits of `corner` pick its side on the other
    // two axes. With along = 0 and corner = 1 the edge runs in X at y = +half.y, z = -half.z.
    for (int along = 0; along < 3; ++along) {
        for (int corner = 0; corner < 4; ++corner) {
            float start[3];
            const int u = (along + 1) % 3;
            const int v = (along + 2) % 3;
            const float h[3] = {half.x, half.y, half.z};
            start[along] = -h[along];
            start[u] = (corner & 1) ? h[u] : -h[u];
            start[v] = (corner & 2) ? h[v] : -h[v];
            Vector3 a{start[0], start[1], start[2]};
            Vector3 b = a;
            (along == 0 ? b.x : along == 1 ? b.y : b.z) = h[along];
            best = std::min(best, RayCapsule(origin, direction, a, b, radius));
        }
    }
    return best;
}

// Casts a sphere against the hull, which stays still because `at` is both its start and its end.
// `maxDistance` must be finite: it places the end of the path and turns the returned fraction back
// into a distance. `normal` is written only on a hit.
float SweepHull(const ColliderShape& shape, const btCollisionShape* library, Vector3 origin,
                Vector3 direction, float maxDistance, float radius, Vector3& normal) {
    btSphereShape probe(radius);
    btVoronoiSimplexSolver simplex;
    btGjkConvexCast cast(&probe, Hull(library), &simplex);
    btConvexCast::CastResult result;
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * maxDistance));
    const btTransform at = ShapeTransform(shape);
    if (!cast.calcTimeOfImpact(from, to, at, at, result)) return NO_HIT;
    normal = FromBullet(result.m_normal).Normalized();
    // Turns the normal against the sweep, whichever way the cast reports it.
    if (Vector3::Dot(normal, direction) > 0) normal = -normal;
    return result.m_fraction * maxDistance;
}

}  // namespace

float NearestOnSegmentToBox(Vector3 a, Vector3 b, Vector3 halfExtents) {
    // The squared distance is convex along the segment: when it grows from an end (as for a capsule
    // standing on a floor) that end is the nearest, and its slope there is 2 (P - clamp(P)) . (b - a).
    const Vector3 span = b - a;
    // An end inside the box gives a product of zero, so it is returned here too. Past these two
    // tests both ends are outside and the segment has some length.
    if (Vector3::Dot(a - ClampToBox(a, halfExtents), span) >= 0.0f) return 0.0f;
    if (Vector3::Dot(b - ClampToBox(b, halfExtents), span) <= 0.0f) return 1.0f;
    // Otherwise the squared distance along the segment is a sum, per axis, of a quadratic that is zero while
    // the point is within that axis's slab: piecewise quadratic, with its pieces bounded where the segment
    // crosses a face plane. The least value is at a piece's vertex or at a bound.
    const float from[3] = {a.x, a.y, a.z};
    const float along[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float half[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Room for the two ends plus at most two face crossings on each of three axes.
    float bounds[8] = {0.0f, 1.0f};
    int boundCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.0f) continue;
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - from[axis]) / along[axis];
            if (!(t > 0.0f && t < 1.0f)) continue;
            int at = boundCount++;
            // Insertion sort that leaves the 0 in the first slot alone and shifts the closing 1
            // upwards. Adding 0.25 to {0, 1} gives {0, 0.25, 1}.
            for (; at > 1 && bounds[at - 1] > t; --at) bounds[at] = bounds[at - 1];  // kept in order
            bounds[at] = t;
        }
    }
    float best = 0.0f;
    float bestValue = std::numeric_limits<float>::infinity();
    auto consider = [&](float t) {
        const Vector3 point = Vector3::LerpUnclamped(a, b, t);
        const float value = (point - ClampToBox(point, halfExtents)).SqrLength();
        if (value < bestValue) {
            best = t;
            bestValue = value;
        }
    };
    for (int piece = 0; piece + 1 < boundCount; ++piece) {
        const float low = bounds[piece];
        const float high = bounds[piece + 1];
        consider(low);
        // Within the piece each axis is below, inside or above its slab: sum the quadratics outside.
        const float middle = 0.5f * (low + high);
        float quadratic = 0.0f;
        float linear = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float at = from[axis] + along[axis] * middle;
            // No face plane is crossed within a piece, so the side found at its middle holds for
            // the whole piece.
            if (at > half[axis] || at < -half[axis]) {
                // On this axis the squared distance is (offset + along * t)^2. Its t^2 and t
                // coefficients are summed, and the constant term is left out because it does not
                // move the minimum.
                const float offset = from[axis] - (at > half[axis] ? half[axis] : -half[axis]);
                quadratic += along[axis] * along[axis];
                linear += 2.0f * along[axis] * offset;
            }
        }
        // With half extents of 1, going from (0,3,0) to (3,0,0) gives bounds 0, 1/3, 2/3, 1. In
        // the middle piece the quadratic sum is 18 and the linear one -18, so the vertex is at
        // 0.5, the point (1.5,1.5,0). A zero sum means a constant distance in the piece, for which
        // its bounds are enough.
        if (quadratic > 0.0f) consider(Mathf::Clamp(-linear / (2.0f * quadratic), low, high));
    }
    // The loop tests only the lower bound of each piece, so the far end is still due.
    consider(1.0f);
    return best;
}

// `library` is read only for Convex; the other kinds are solved from the shape's own fields.
Vector3 ClosestPoint(const ColliderShape& shape, const btCollisionShape* library, Vector3 point) {
    switch (shape.Kind) {
        case ColliderShapeKind::Box: {
            const Vector3 local = ToLocal(shape, point);
            const Vector3 h = shape.HalfExtents;
            // Returns the caller's own point instead of taking it to local space and back, so
            // rounding cannot give an inside point a small distance.
            if (Mathf::Abs(local.x) <= h.x && Mathf::Abs(local.y) <= h.y && Mathf::Abs(local.z) <= h.z)
                return point;
            return ToWorld(shape, ClampToBox(local, h));
        }
        case ColliderShapeKind::Sphere:
            return OutToRadius(shape.Position, point, shape.Radius);
        case ColliderShapeKind::Capsule:
            return OutToRadius(ClosestOnSegment(shape.CapsuleBottom(), shape.CapsuleTop(), point), point,
                               shape.Radius);
        case ColliderShapeKind::Convex:
            return ClosestOnHull(shape, library, point);
    }
    return point;
}

float SegmentDistance(const ColliderShape& shape, const btCollisionShape* library, Vector3 a, Vector3 b) {
    switch (shape.Kind) {
        // The radius is taken off the distance to the centre, and the clamp turns penetration into
        // 0.
        case ColliderShapeKind::Sphere: {
            const Vector3 core = ClosestOnSegment(a, b, shape.Position);
            return std::max(0.0f, Vector3::Distance(core, shape.Position) - shape.Radius);
        }
        case ColliderShapeKind::Capsule: {
            float s = 0;
            float t = 0;
            const Vector3 bottom = shape.CapsuleBottom();
            const Vector3 top = shape.CapsuleTop();
            NearestOnSegments(a, b, bottom, top, s, t);
            return std::max(0.0f, Vector3::Distance(Vector3::LerpUnclamped(a, b, s),
                                                    Vector3::LerpUnclamped(bottom, top, t)) -
                                      shape.Radius);
        }
        case ColliderShapeKind::Box: {
            // Rotation and translation keep lengths, so the distance measured in the box's frame
            // is also the world distance.
            const Quaternion toLocal = Quaternion::Inverse(shape.Rotation);
            const Vector3 localA = toLocal * (a - shape.Position);
            const Vector3 localB = toLocal * (b - shape.Position);
            const Vector3 nearest = Vector3::LerpUnclamped(
                localA, localB, NearestOnSegmentToBox(localA, localB, shape.HalfExtents));
            return Vector3::Distance(nearest, ClampToBox(nearest, shape.HalfExtents));
        }
        case ColliderShapeKind::Convex:
            break;
    }
    auto distanceAt = [&](float t) {
        const Vector3 point = Vector3::LerpUnclamped(a, b, t);
        return Vector3::Distance(point, ClosestPoint(shape, library, point));
    };
    // The search returns a parameter, not a distance, so the distance is measured once more there.
    return distanceAt(NearestAlongSegment(distanceAt));
}

// Works in two stages: first how far the sphere's centre travels, then the contact found from
// where it stops. `hit` is written only on success.
bool Sweep(const ColliderShape& shape, const btCollisionShape* library, Vector3 origin, Vector3 direction,
           float maxDistance, float radius, ShapeHit& hit) {
    float distance = NO_HIT;
    Vector3 normal;
    bool flatHit = false;  // a ray on a box or hull: the hit point and face normal are known already
    switch (shape.Kind) {
        case ColliderShapeKind::Sphere:
            // Sweeping a sphere is the same as casting a ray at the shape grown by the sphere's
            // radius. For a sphere of radius 1 centred 10 ahead and a probe of 0.5, the distance
            // is 8.5, and the contact found below is at 9.
            distance = RaySphere(origin, direction, shape.Position, shape.Radius + radius);
            break;
        case ColliderShapeKind::Capsule:
            distance = RayCapsule(origin, direction, shape.CapsuleBottom(), shape.CapsuleTop(),
                                  shape.Radius + radius);
            break;
        case ColliderShapeKind::Box: {
            const Quaternion toLocal = Quaternion::Inverse(shape.Rotation);
            const Vector3 localOrigin = toLocal * (origin - shape.Position);
            const Vector3 localDirection = toLocal * direction;
            // A grown box can be met on a rounded edge or corner, where no face normal applies, so
            // the second stage works the normal out.
            if (radius > 0) {
                distance = RayRoundedBox(localOrigin, localDirection, shape.HalfExtents, radius);
                break;
            }
            int axis = 0;
            distance = RayBox(localOrigin, localDirection, shape.HalfExtents, axis);
            Vector3 face;
            const float d[3] = {localDirection.x, localDirection.y, localDirection.z};
            (axis == 0 ? face.x : axis == 1 ? face.y : face.z) = d[axis] > 0 ? -1.0f : 1.0f;
            normal = shape.Rotation * face;
            flatHit = true;
            break;
        }
        case ColliderShapeKind::Convex:
            distance = SweepHull(shape, library, origin, direction, maxDistance, radius, normal);
            // For a probe with a radius the cast's normal is dropped and the contact is found from
            // the nearest point on the hull.
            flatHit = radius <= 0;
            break;
    }
    if (!(distance <= maxDistance)) return false;
    const Vector3 center = origin + direction * distance;
    hit.Distance = distance;
    if (flatHit) {
        hit.Point = center;
        hit.Normal = normal;
        return true;
    }
    // The sphere's centre stops at `radius` from the surface (at it, for a ray on a round shape): the
    // contact is the nearest surface point and the normal points from it to the centre.
    Vector3 core;
    switch (shape.Kind) {
        case ColliderShapeKind::Sphere:
            core = shape.Position;
            break;
        case ColliderShapeKind::Capsule:
            core = ClosestOnSegment(shape.CapsuleBottom(), shape.CapsuleTop(), center);
            break;
        default:
            core = ClosestPoint(shape, library, center);
            break;
    }
    Vector3 out = (center - core).Normalized();
    // When the centre falls on the core there is no direction between them, so the normal faces
    // back along the sweep.
    if (out == Vector3::Zero()) out = -direction;
    hit.Normal = out;
    // For round shapes `core` is on the centre or axis and must be moved out by the radius. For
    // the others it is already on the surface.
    hit.Point = shape.Kind == ColliderShapeKind::Sphere || shape.Kind == ColliderShapeKind::Capsule
                    ? core + out * shape.Radius
                    : core;
    return true;
}

// The order of the tests matters: spheres are taken out first and capsules next, so only pairs of
// boxes and hulls reach the solver. Such pairs need both library shapes, even for a box.
bool Overlap(const ColliderShape& first, const btCollisionShape* firstLibrary, const ColliderShape& second,
             const btCollisionShape* secondLibrary) {
    // Round shapes in closed form, the rest through the library.
    if (first.Kind == ColliderShapeKind::Sphere)
        return Vector3::Distance(first.Position, ClosestPoint(second, secondLibrary, first.Position)) <=
               first.Radius;
    if (second.Kind == ColliderShapeKind::Sphere)
        return Vector3::Distance(second.Position, ClosestPoint(first, firstLibrary, second.Position)) <=
               second.Radius;
    auto capsuleMeets = [](const ColliderShape& capsule, const ColliderShape& other,
                           const btCollisionShape* library) {
        // A capsule runs along its local Y axis, and HalfSegment leaves out the round caps. It
        // meets the other shape when its core segment comes within its radius.
        const Vector3 half = capsule.Rotation * Vector3{0.0f, capsule.HalfSegment, 0.0f};
        return SegmentDistance(other, library, capsule.Position - half, capsule.Position + half) <=
               capsule.Radius;
    };
    if (first.Kind == ColliderShapeKind::Capsule) return capsuleMeets(first, second, secondLibrary);
    if (second.Kind == ColliderShapeKind::Capsule) return capsuleMeets(second, first, firstLibrary);
    const btConvexShape* a = Hull(firstLibrary);
    const btConvexShape* b = Hull(secondLibrary);
    const btTransform at = ShapeTransform(first);
    const btTransform bt = ShapeTransform(second);
    btGjkEpaSolver2::sResults results;
    // The solver measures between the shapes' cores; their skins close the gap.
    if (!btGjkEpaSolver2::Distance(a, at, b, bt, bt.getOrigin() - at.getOrigin(), results)) return true;
    // With margins of 0.04 on each shape, cores 0.07 apart count as overlapping.
    return results.distance <= a->getMargin() + b->getMargin();
}

float Volume(const ColliderShape& shape, const btCollisionShape* library) {
    const Vector3 h = shape.HalfExtents;
    const float sphere = 4.0f / 3.0f * Mathf::PI * shape.Radius * shape.Radius * shape.Radius;
    switch (shape.Kind) {
        case ColliderShapeKind::Box:
            return 8.0f * h.x * h.y * h.z;
        case ColliderShapeKind::Sphere:
            return sphere;
        case ColliderShapeKind::Capsule:
            // The two caps make one sphere, and the cylinder between them is 2 * HalfSegment high.
            // A radius of 1 and a HalfSegment of 1 give about 4.19 + 6.28 = 10.47.
            return sphere + Mathf::PI * shape.Radius * shape.Radius * 2.0f * shape.HalfSegment;
        case ColliderShapeKind::Convex: {
            btVector3 min;
            btVector3 max;
            // A hull is weighed by its bounding box, not by its exact volume. The identity
            // transform measures that box in the hull's own frame, so the result does not change
            // as the body turns.
            library->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            return size.x() * size.y() * size.z();
        }
    }
    return 0.0f;
}

}  // namespace halvorn::detail

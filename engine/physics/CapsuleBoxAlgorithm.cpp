/*
 * Finds the contacts between a capsule and a box for Bullet by treating the capsule as spheres
 * along its inner segment. CreateFunc puts the capsule first whichever way the pair arrives, and
 * processCollision uses the stored flag to undo the swap on each call. It moves the segment into
 * the box's frame, probes both ends and, where useful, the point nearest the box, and reports the
 * results in world space. One manifold lives as long as the algorithm.
 */
#include "engine/physics/CapsuleBoxAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeGeometry.h"

namespace halvorn::detail {

namespace {

// The contact between the sphere of `radius` around `center` and the box, in the box's frame: the normal
// points out of the box toward the centre, the point lies on the box.
void BoxContact(btVector3 center, btVector3 half, btScalar radius, btVector3& normal, btVector3& point,
                btScalar& depth) {
    const btVector3 clamped(btClamped(center.x(), -half.x(), half.x()),
                            btClamped(center.y(), -half.y(), half.y()),
                            btClamped(center.z(), -half.z(), half.z()));
    const btVector3 out = center - clamped;
    const btScalar distance = out.length();
    // Below this distance the direction is too short to normalise, so a centre on the surface is
    // handled like one inside.
    if (distance > 1e-6f) {
        normal = out / distance;
        point = clamped;
        // Negative means overlap: a centre 0.3 from the box with radius 0.5 gives -0.2.
        depth = distance - radius;
        return;
    }
    // The centre is inside: out through the nearest face.
    int axis = 0;
    btScalar least = half[0] - std::fabs(center[0]);
    for (int i = 1; i < 3; ++i) {
        const btScalar room = half[i] - std::fabs(center[i]);
        // The strict comparison keeps the lower axis on a tie, so a centre at equal distance from
        // several faces still gets a single normal.
        if (room < least) {
            least = room;
            axis = i;
        }
    }
    normal.setZero();
    normal[axis] = center[axis] < 0 ? -1.0f : 1.0f;
    point = center;
    point[axis] = normal[axis] * half[axis];
    // The sphere must travel to the face and then a full radius beyond it: with 0.2 of room and
    // radius 0.5 this is -0.7.
    depth = -least - radius;
}

}  // namespace

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* capsule,
                                         const btCollisionObjectWrapper* box, bool swapped)
    : btActivatingCollisionAlgorithm(info, capsule, box), _swapped(swapped) {
    // The manifold's first body is always the capsule, so contacts are reported on the box.
    _manifold = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    // Pairs with getNewManifold in the constructor; without it the dispatcher would keep the
    // manifold after the algorithm is gone.
    m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    manifolds.push_back(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    const btCollisionObjectWrapper* capsuleWrap = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = _swapped ? body0 : body1;
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    result->setPersistentManifold(_manifold);

    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform toBox = boxPose.inverse() * capsuleWrap->getWorldTransform();
    btVector3 axis(0, 0, 0);
    // The half height covers the straight part alone, so a and b below are the centres of the
    // round caps.
    axis[capsule->getUpAxis()] = capsule->getHalfHeight();
    const btVector3 a = toBox * -axis;
    const btVector3 b = toBox * axis;
    const btVector3 half = box->getHalfExtentsWithMargin();
    const btScalar radius = capsule->getRadius();
    // Contacts are also reported slightly before touching, up to the distance at which the
    // manifold would drop them.
    const btScalar reach = _manifold->getContactBreakingThreshold();

    const float nearest = NearestOnSegmentToBox(FromBullet(a), FromBullet(b), FromBullet(half));
    // A nearest point at 0.0005 along the segment would repeat the contact of the first end, so
    // the third probe is left out.
    const bool nearestIsACap = nearest < 1e-3f || nearest > 1.0f - 1e-3f;
    const float probes[3] = {0.0f, 1.0f, nearest};
    // Both ends are probed so that a capsule lying on a face rests on two points. The nearest
    // point catches a box that meets the middle while both ends are clear of it.
    for (int probe = 0; probe < (nearestIsACap ? 2 : 3); ++probe) {
        const float t = probes[probe];
        btVector3 normal;
        btVector3 point;
        btScalar depth = 0;
        BoxContact(a.lerp(b, t), half, radius, normal, point, depth);
        if (depth < reach) result->addContactPoint(boxPose.getBasis() * normal, boxPose * point, depth);
    }
    // Bullet re-measures the stored points at the current poses and discards those that have
    // drifted too far apart.
    result->refreshContactPoints();
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The memory comes from the dispatcher, so the object is constructed in place and must not be
    // deleted with plain delete.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return m_swapped ? new (memory) CapsuleBoxAlgorithm(info, body1, body0, true)
                     : new (memory) CapsuleBoxAlgorithm(info, body0, body1, false);
}

}  // namespace halvorn::detail

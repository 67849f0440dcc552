/*
 * Mirrors colliders and rigidbodies into a Bullet world, steps it and carries poses and contacts
 * back to the scene. Solids under a body are merged into that body's shape, while triggers and
 * colliders without a body get collision objects of their own. A step pushes node changes into the
 * world, applies accelerations, advances Bullet, writes poses back and then delivers contact
 * events. The scene owns the proxies; components and body lists hold plain pointers to them, which
 * the add, remove, attach and detach methods must keep in agreement.
 */
#include "engine/physics/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LibraryShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/GameObject.h"

namespace halvorn::detail {

namespace {

// Bodies at rest below these speeds for two seconds go to sleep; the library's own defaults (0.8 m/s)
// would put a slowly walking agent to sleep.
constexpr float SLEEP_LINEAR_SPEED = 0.1f;
constexpr float SLEEP_ANGULAR_SPEED = 0.1f;
// The share of spin lost per second: 10 rad/s falls to about 9.5 after one second without
// contacts.
constexpr float ANGULAR_DAMPING = 0.05f;

// Wrapping keeps the shift count below LAYER_COUNT, so a layer of -1 lands on the last layer's bit
// instead of being an undefined shift.
uint32_t LayerBit(int layer) {
    return 1u << Mathf::PositiveModulo(layer, LAYER_COUNT);
}

// An object's broadphase entry carries its layers as its filter group. The mask lets everything
// through, so that the library's own uses of the pair (its sweeps for fast bodies) are as before.
int BroadphaseGroup(uint32_t layers) {
    // The top bit may make this negative; PairFilter casts it back to unsigned before looking at
    // the bits.
    return static_cast<int>(layers);
}

bool IsDynamic(const BodyProxy* body) {
    return body && !body->Owner->IsKinematic();
}

// A body's own tag names no collider, so this is true just for the separate object of a trigger.
bool IsTriggerTag(const ObjectTag& tag) {
    return tag.Collider && tag.Collider->Owner->IsTrigger();
}

// The colliders of one body can sit on layers of their own: the library pairs whole bodies, this keeps
// each child pair to the layer matrix.
bool ChildLayersMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* first = static_cast<const ColliderProxy*>(shape0->getUserPointer());
    const auto* second = static_cast<const ColliderProxy*>(shape1->getUserPointer());
    // RefreshShape stores the proxy in the shape. A shape without one, such as a compound, has no
    // single layer to judge, so the pair goes on.
    if (!first || !second) return true;
    return first->Scene->Settings().Layers.Collide(first->Layer, second->Layer);
}

// Trigger pairs are measured by the contact tracker itself: the library's contact points (and its costly
// deep-penetration solver, for a body standing well inside an area) are only for solids.
void SolidsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (!IsSolid(pair.m_pProxy0) || !IsSolid(pair.m_pProxy1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

btScalar CombinedBounce(const btCollisionObject* body0, const btCollisionObject* body1) {
    return std::max(body0->getRestitution(), body1->getRestitution());
}

btScalar CombinedFriction(const btCollisionObject* body0, const btCollisionObject* body1) {
    const btScalar a = body0->getFriction();
    const btScalar b = body1->getFriction();
    // The larger enum value wins. Frictions 0.6 with Average and 0.2 with Multiply compare as
    // max(0, 2), so the result is 0.6 * 0.2 = 0.12.
    switch (static_cast<FrictionCombine>(std::max(body0->getUserIndex3(), body1->getUserIndex3()))) {
        case FrictionCombine::Minimum:
            return std::min(a, b);
        case FrictionCombine::Multiply:
            return a * b;
        case FrictionCombine::Maximum:
            return std::max(a, b);
        case FrictionCombine::Average:
            break;
    }
    return 0.5f * (a + b);
}

void ApplyMaterial(btCollisionObject& object, const Collider* collider) {
    // A body without solids has no collider to ask and takes the default material.
    const PhysicsMaterial material = collider ? collider->Material() : PhysicsMaterial{};
    object.setFriction(std::max(0.0f, material.Friction));
    // The combine rule rides in the object's third user index, which nothing else uses.
    object.setUserIndex3(
        std::clamp(static_cast<int>(material.Combine), 0, static_cast<int>(FrictionCombine::Maximum)));
    object.setRestitution(Mathf::Clamp01(material.Bounciness));
}

// Sorting by id and not by time of attaching keeps Solids.front(), whose material the whole body
// takes, the same when a collider leaves and comes back.
void InsertById(std::vector<ColliderProxy*>& list, ColliderProxy* proxy) {
    list.insert(
        std::upper_bound(list.begin(), list.end(), proxy,
                         [](const ColliderProxy* a, const ColliderProxy* b) { return a->Id < b->Id; }),
        proxy);
}

int DepthOf(const Transform& node) {
    int depth = 0;
    for (const Transform* parent = node.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

btVector3 AxisFactors(uint8_t constraints, uint8_t x, uint8_t y, uint8_t z) {
    return btVector3((constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f,
                     (constraints & z) ? 0.0f : 1.0f);
}

// Tolerates about a tenth of a millimetre and a thousandth of a radian, so rounding doesn't count
// as movement. The absolute value is needed because q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-8f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

btTransform ShapePose(const ColliderShape& shape) {
    return ToBullet(shape.Position, shape.Rotation);
}

}  // namespace

bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                       btBroadphaseProxy* proxy1) const {
    // The library asks this for every new overlap of two boxes, all the time in a crowd of bodies whose
    // layers never meet: the layers ride in the entries themselves (see BroadphaseGroup), so that those
    // pairs are turned down before their objects are reached.
    const auto secondLayers = static_cast<uint32_t>(proxy1->m_collisionFilterGroup);
    bool layersMeet = false;
    // Visits the set bits from the lowest up, as layers & (layers - 1) clears the lowest one:
    // 0b101 looks up row 0, then row 2. A body whose solids sit on several layers passes if one of
    // them may meet the other side.
    for (auto layers = static_cast<uint32_t>(proxy0->m_collisionFilterGroup); layers != 0 && !layersMeet;
         layers &= layers - 1) {
        layersMeet = (Settings->Layers.Row(std::countr_zero(layers)) & secondLayers) != 0;
    }
    if (!layersMeet) return false;
    const ObjectTag* first = TagOf(proxy0);
    const ObjectTag* second = TagOf(proxy1);
    if (!first || !second) return false;
    // Two colliders without bodies don't pair, even if one is a trigger.
    if (!first->Body && !second->Body) return false;
    if (first->Body == second->Body) return false;
    // A trigger pairs with a body of either kind, but two solids need a dynamic side: a kinematic
    // lift against a static wall is dropped.
    return IsTriggerTag(*first) || IsTriggerTag(*second) || IsDynamic(first->Body) || IsDynamic(second->Body);
}

PhysicsScene::PhysicsScene(const PhysicsSettings& settings)
    : _settings(settings),
      _dispatcher(&_configuration),
      _dynamics(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _queries(_broadphase, _settings) {
    // Has to be in place before objects are added, because Bullet filters a pair when its boxes
    // first overlap.
    _filter.Settings = &_settings;
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    _dispatcher.setNearCallback(SolidsOnly);
    // Bullet looks algorithms up by the ordered pair of shape types, so both orders need an entry.
    _dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_capsuleBox);
    _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &_boxCapsule);
    _dynamics.setGravity(ToBullet(_settings.Gravity));
    _dynamics.getSolverInfo().m_numIterations = std::max(1, _settings.SolverIterations);
    // Static colliders only move when their nodes do, and then they update their own bounds.
    _dynamics.setForceUpdateAllAabbs(false);
    // Broadphase boxes 20 cm larger than their shapes: a walking agent then moves its box every few steps
    // instead of every step, for a few more candidate pairs that the narrow phase rejects cheaply.
    gDbvtMargin = 0.2f;
    // These callbacks are globals of the library and not settings of this world, so constructing a
    // scene sets them for the other worlds in the process too.
    gCompoundChildShapePairCallback = ChildLayersMeet;
    gCompoundCompoundChildShapePairCallback = ChildLayersMeet;
    gCalculateCombinedRestitutionCallback = CombinedBounce;
    gCalculateCombinedFrictionCallback = CombinedFriction;
}

// Components can outlive the scene, so their pointers to the proxies are cleared, as are the ones
// in the library shapes, which belong to the colliders. Objects leave the world before the proxies
// that own them are freed.
PhysicsScene::~PhysicsScene() {
    for (auto& proxy : _colliders) {
        if (proxy->Object) _dynamics.removeCollisionObject(proxy->Object.get());
        proxy->Library->setUserPointer(nullptr);
        proxy->Owner->_proxy = nullptr;
    }
    for (auto& proxy : _bodies) {
        if (proxy->InWorld) _dynamics.removeRigidBody(proxy->Body.get());
        proxy->Owner->_proxy = nullptr;
    }
}

// Starts at the collider's own node and takes the nearest body upward. Bodies that have no proxy
// are passed over, so adding or removing a body changes the answer for the colliders below it.
BodyProxy* PhysicsScene::ResolveBody(const Collider& collider) const {
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->_proxy)
                return body->_proxy;
        }
    }
    return nullptr;
}

void PhysicsScene::RefreshShape(ColliderProxy& proxy) {
    const Collider& collider = *proxy.Owner;
    const Transform& node = collider.GetTransform();
    // The library shape has this scale baked in. It is remembered so that later pose updates use
    // the same scale and SyncCollider can tell when a new shape is due.
    proxy.BuiltScale = node.LossyScale();
    proxy.Shape = collider.ShapeAt(node.Position(), node.Rotation(), proxy.BuiltScale);
    proxy.Library = &collider.LibraryShape(proxy.Shape);
    proxy.Library->setUserPointer(&proxy);
}

void PhysicsScene::Add(Collider& collider) {
    if (collider._proxy) return;
    // Zero means not yet numbered. The id outlives removal, so a collider that returns keeps its
    // place in query results and in its body's lists.
    if (collider._id == 0) collider._id = _nextColliderId++;
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.Owner = &collider;
    proxy.Scene = this;
    proxy.Id = collider._id;
    proxy.Tag.Collider = &proxy;
    proxy.Layer = collider.GetGameObject().Layer();
    proxy.Index = _colliders.size();
    collider._proxy = &proxy;
    _colliders.push_back(std::move(owned));
    // Attach hands proxy.Library to Bullet, so the shape must be built first.
    RefreshShape(proxy);
    Attach(proxy, ResolveBody(collider), true);
}

void PhysicsScene::Remove(Collider& collider) {
    ColliderProxy* proxy = collider._proxy;
    if (!proxy) return;
    _contacts.Forget(*proxy);
    Detach(*proxy, true);
    proxy->Library->setUserPointer(nullptr);
    collider._proxy = nullptr;
    const size_t index = proxy->Index;
    // The last proxy fills the gap: removing index 2 of 5 moves number 4 to slot 2 and corrects
    // its Index. The assignment or the pop_back frees the removed proxy, so its pointer must not
    // be used afterwards.
    if (index + 1 != _colliders.size()) {
        _colliders[index] = std::move(_colliders.back());
        _colliders[index]->Index = index;
    }
    _colliders.pop_back();
}

void PhysicsScene::ShapeChanged(ColliderProxy& proxy) {
    // Detach clears proxy.Body, so it is saved first. Detaching without a rebuild takes a solid's
    // body out of the world while the shape is replaced, and Attach then rebuilds it once.
    BodyProxy* body = proxy.Body;
    Detach(proxy, false);
    RefreshShape(proxy);
    Attach(proxy, body, true);
}

// Works although the flag has already flipped, because Detach searches both lists and doesn't ask
// IsTrigger. Detach must rebuild here: a solid turned trigger has to leave the body's shape, and
// attaching a trigger rebuilds nothing.
void PhysicsScene::TriggerChanged(ColliderProxy& proxy) {
    _contacts.Forget(proxy);
    BodyProxy* body = proxy.Body;
    Detach(proxy, true);
    Attach(proxy, body, true);
}

// A body has a single material, that of its solid with the lowest id. A change on one of its other
// solids has no effect while that one stays in front.
void PhysicsScene::MaterialChanged(ColliderProxy& proxy) {
    if (proxy.Object)
        ApplyMaterial(*proxy.Object, proxy.Owner);
    else if (proxy.Body && proxy.Body->Solids.front() == &proxy)
        ApplyMaterial(*proxy.Body->Body, proxy.Owner);
}

void PhysicsScene::DeliverOwedExits(Collider& collider) {
    // The exits are moved to a local list before delivery, so handlers can't disturb the list
    // being walked.
    std::vector<ContactEvent> owed;
    _contacts.TakeOwedOf(collider, owed);
    for (const ContactEvent& event : owed) ContactTracker::Deliver(event);
}

// Triggers and colliders without a body get their own object; a solid with a body joins its shape.
// Passing false for rebuildBody leaves that body out of date until the caller rebuilds it.
void PhysicsScene::Attach(ColliderProxy& proxy, BodyProxy* body, bool rebuildBody) {
    proxy.Body = body;
    proxy.Tag.Body = body;
    if (!body || proxy.Owner->IsTrigger()) {
        if (body) InsertById(body->Triggers, &proxy);
        AddOwnObject(proxy);
        return;
    }
    InsertById(body->Solids, &proxy);
    if (rebuildBody) RebuildBody(*body, true);
}

void PhysicsScene::Detach(ColliderProxy& proxy, bool rebuildBody) {
    BodyProxy* body = proxy.Body;
    // Must come before proxy.Body is cleared, as RemoveOwnObject reads it to decide whether to
    // wake the neighbours.
    if (proxy.Object) RemoveOwnObject(proxy);
    proxy.Body = nullptr;
    proxy.Tag.Body = nullptr;
    if (!body) return;
    std::erase(body->Triggers, &proxy);
    // A trigger isn't part of the body's shape, so its leaving needs no rebuild.
    if (std::erase(body->Solids, &proxy) == 0) return;
    if (rebuildBody) {
        RebuildBody(*body, true);
    } else if (body->InWorld) {
        // Out of the library's world until rebuilt, so that nothing reads the shape it is losing.
        _dynamics.removeRigidBody(body->Body.get());
        body->InWorld = false;
    }
}

void PhysicsScene::AddOwnObject(ColliderProxy& proxy) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(proxy.Library);
    object->setUserPointer(&proxy.Tag);
    // An object that rides on a body is moved along with it and is kinematic; one without a body
    // is static.
    int flags = proxy.Body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (proxy.Owner->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setWorldTransform(ShapePose(proxy.Shape));
    ApplyMaterial(*object, proxy.Owner);
    // Static colliders sleep, so that their pairs with sleeping bodies cost nothing; riders stay awake.
    object->forceActivationState(proxy.Body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    _dynamics.addCollisionObject(object.get(), BroadphaseGroup(LayerBit(proxy.Layer)),
                                 btBroadphaseProxy::AllFilter);
    proxy.Object = std::move(object);
    if (!proxy.Body) WakeBodiesTouching(*proxy.Object);
}

void PhysicsScene::RemoveOwnObject(ColliderProxy& proxy) {
    // Wakes the neighbours while the object is still there to measure: a crate asleep on a floor
    // would otherwise stay hanging when the floor is removed.
    if (!proxy.Body) WakeBodiesTouching(*proxy.Object);
    _dynamics.removeCollisionObject(proxy.Object.get());
    proxy.Object.reset();
}

void PhysicsScene::PlaceOwnObject(ColliderProxy& proxy) {
    btCollisionObject& object = *proxy.Object;
    // Wakes bodies at the old place, which may lose their support, and again below at the new
    // place, where they may now be in the way.
    if (!proxy.Body) WakeBodiesTouching(object);
    object.setWorldTransform(ShapePose(proxy.Shape));
    _dynamics.updateSingleAabb(&object);
    MarkTeleported(object);
    if (!proxy.Body) WakeBodiesTouching(object);
}

// Marks with the number of the current sync instead of a flag, so that old marks stop matching at
// the next sync and need no clearing.
void PhysicsScene::MarkTeleported(btCollisionObject& object) {
    object.setUserIndex2(_syncStamp);
    _anyTeleported = true;
}

void PhysicsScene::ForgetTeleportedContacts() {
    if (!_anyTeleported) return;
    _anyTeleported = false;
    // The library assumes bodies move continuously and keeps old contact points that still look deep
    // after a jump (a body teleported down through the floor would be flung back up): drop the cached
    // contacts of every pair a teleported object is in, so the step measures them afresh.
    struct Forget : btOverlapCallback {
        int Stamp = 0;
        btOverlappingPairCache* Cache = nullptr;
        btDispatcher* Dispatcher = nullptr;
        bool processOverlap(btBroadphasePair& pair) override {
            auto marked = [this](const btBroadphaseProxy* entry) {
                return static_cast<const btCollisionObject*>(entry->m_clientObject)->getUserIndex2() == Stamp;
            };
            if (marked(pair.m_pProxy0) || marked(pair.m_pProxy1))
                Cache->cleanOverlappingPair(pair, Dispatcher);
            // Returning true would make Bullet remove the pair itself; just its cached contacts
            // are to go.
            return false;
        }
    } forget;
    forget.Stamp = _syncStamp;
    forget.Cache = _broadphase.getOverlappingPairCache();
    forget.Dispatcher = &_dispatcher;
    forget.Cache->processAllOverlappingPairs(&forget, &_dispatcher);
}

void PhysicsScene::WakeBodiesTouching(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* entry) override {
            // The upcast gives null for plain collision objects. The search goes by broadphase
            // boxes, so bodies that are merely close are woken too.
            auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(entry->m_clientObject));
            if (body && !body->isStaticOrKinematicObject()) body->activate(true);
            return true;
        }
    } waker;
    _broadphase.aabbTest(min, max, waker);
}

// Bullet puts a body's origin at its centre of mass, the scene at the node. An unrotated node at
// (0, 10, 0) with its centre at (0, 1, 0) gives a body at (0, 11, 0); WriteBack undoes this.
btTransform PhysicsScene::BodyTransformFromNode(const BodyProxy& proxy) const {
    const Transform& node = proxy.Owner->GetTransform();
    const Quaternion rotation = node.Rotation();
    return ToBullet(node.Position() + rotation * proxy.CenterOfMass, rotation);
}

// Rebuilds shape, mass centre, settings and world entry from the present solids. The Bullet body
// itself is made once and reused; its velocity carries over when keepMotion is set and it was
// dynamic.
void PhysicsScene::RebuildBody(BodyProxy& proxy, bool keepMotion) {
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (proxy.Body && keepMotion && !proxy.Body->isStaticOrKinematicObject()) {
        velocity = proxy.Body->getLinearVelocity();
        spin = proxy.Body->getAngularVelocity();
    }
    // The layers and the pairs of a body are settled when it is added, so it leaves the world and
    // is added again at the end.
    if (proxy.InWorld) {
        _dynamics.removeRigidBody(proxy.Body.get());
        proxy.InWorld = false;
    }

    // The centre of mass is the volume centre of the solids, in the node's rotated frame.
    const Transform& node = proxy.Owner->GetTransform();
    const Vector3 origin = node.Position();
    const Quaternion toNode = Quaternion::Inverse(node.Rotation());
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (ColliderProxy* solid : proxy.Solids) {
        const Transform& solidNode = solid->Owner->GetTransform();
        solid->Shape = solid->Owner->ShapeAt(solidNode.Position(), solidNode.Rotation(), solid->BuiltScale);
        // The floor gives flat shapes and single points a little weight, so a body that has solids
        // can't divide by zero. Volumes 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
        const float volume = std::max(Volume(solid->Shape, solid->Library), 1e-9f);
        weighted += (toNode * (solid->Shape.Position - origin)) * volume;
        totalVolume += volume;
    }
    proxy.CenterOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vector3::Zero();

    btCollisionShape* shape = &proxy.Empty;
    proxy.Layers = 0;
    // Reads CenterOfMass, so it must follow the line that sets it.
    const btTransform centreFrame = BodyTransformFromNode(proxy);
    for (ColliderProxy* solid : proxy.Solids) {
        solid->Offset = centreFrame.inverse() * ShapePose(solid->Shape);
        proxy.Layers |= LayerBit(solid->Layer);
    }
    auto compound = std::unique_ptr<btCompoundShape>();
    // A lone solid centred on the body is used directly, which spares the compound around it. One
    // that is turned or shifted against the body frame still needs the compound to hold its
    // offset.
    if (proxy.Solids.size() == 1 && SamePose(proxy.Solids.front()->Offset, btTransform::getIdentity())) {
        shape = proxy.Solids.front()->Library;
    } else if (!proxy.Solids.empty()) {
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(proxy.Solids.size()));
        for (ColliderProxy* solid : proxy.Solids) compound->addChildShape(solid->Offset, solid->Library);
        shape = compound.get();
    }
    if (!proxy.Body) {
        // The mass of 1 is a placeholder that ApplyBodySettings replaces below.
        proxy.Body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shape));
        proxy.Body->setUserPointer(&proxy.Tag);
    }
    btRigidBody& body = *proxy.Body;
    // The body gets its new shape before the old compound is freed by the assignment that follows.
    // ApplyBodySettings comes after both, as it derives inertia and sweep sizes from the shape.
    body.setCollisionShape(shape);
    proxy.Compound = std::move(compound);
    ApplyBodySettings(proxy);
    body.setWorldTransform(centreFrame);
    // With equal poses the jump to the new centre isn't taken for movement.
    body.setInterpolationWorldTransform(centreFrame);
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    body.setInterpolationLinearVelocity(velocity);
    body.setInterpolationAngularVelocity(spin);
    _dynamics.addRigidBody(&body, BroadphaseGroup(proxy.Layers), btBroadphaseProxy::AllFilter);
    proxy.InWorld = true;
    const Rigidbody& owner = *proxy.Owner;
    // The world's gravity is disabled per body in ApplyBodySettings, so it is set here. Bullet
    // stores it multiplied by the mass, which therefore has to be known already.
    body.setGravity(owner.UseGravity() ? ToBullet(_settings.Gravity) : btVector3(0, 0, 0));
    if (!owner.IsKinematic()) body.activate(true);
}

void PhysicsScene::ApplyBodySettings(BodyProxy& proxy) {
    const Rigidbody& owner = *proxy.Owner;
    btRigidBody& body = *proxy.Body;
    // Takes the kinematic bit off first, so that a body can switch in both directions.
    const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (owner.IsKinematic()) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means infinite mass to the solver: contacts can't push the body.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // A solid ball has 2/5 * m * r * r, which for a radius of 0.5 is 0.1 * m.
        if (body.getCollisionShape() == &proxy.Empty)
            inertia = btVector3(0.1f, 0.1f, 0.1f) * owner.Mass();  // as a ball of half a metre
        else
            body.getCollisionShape()->calculateLocalInertia(owner.Mass(), inertia);
        body.setMassProps(owner.Mass(), inertia);
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    const uint8_t constraints = owner.Constraints();
    body.setLinearFactor(AxisFactors(constraints, FREEZE_POSITION_X, FREEZE_POSITION_Y, FREEZE_POSITION_Z));
    body.setAngularFactor(AxisFactors(constraints, FREEZE_ROTATION_X, FREEZE_ROTATION_Y, FREEZE_ROTATION_Z));
    body.setDamping(0.0f, ANGULAR_DAMPING);
    body.setSleepingThresholds(SLEEP_LINEAR_SPEED, SLEEP_ANGULAR_SPEED);
    if (owner.ContinuousCollision() && !proxy.Solids.empty()) {
        btVector3 center;
        btScalar radius = 0;
        body.getCollisionShape()->getBoundingSphere(center, radius);
        // With a bounding radius of 0.5 the body is swept once it moves more than 0.25 in a step,
        // using a ball of radius 0.2. The ball is smaller than the body, so brushing past
        // something doesn't stop it.
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        // A threshold of zero turns Bullet's sweep off.
        body.setCcdMotionThreshold(0.0f);
    }
    ApplyMaterial(body, proxy.Solids.empty() ? nullptr : proxy.Solids.front()->Owner);
}

void PhysicsScene::Add(Rigidbody& body) {
    if (body._proxy) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *owned;
    proxy.Owner = &body;
    proxy.Scene = this;
    proxy.Tag.Body = &proxy;
    proxy.Depth = DepthOf(body.GetTransform());
    proxy.Index = _bodies.size();
    body._proxy = &proxy;
    _bodies.push_back(std::move(owned));
    _writeBackOrderStale = true;

    // Colliders below that took part on their own (or with a body further up) now move with this one.
    std::vector<Collider*> below;
    body.GetGameObject().GetComponentsInChildren(below);
    for (Collider* collider : below) {
        // Leaves out colliders that don't take part, that have a nearer body of their own, or that
        // are already here. ResolveBody can find this body because body._proxy was set above.
        if (!collider->_proxy || ResolveBody(*collider) != &proxy || collider->_proxy->Body == &proxy)
            continue;
        // The former body is rebuilt for each solid it loses, while this one is rebuilt once after
        // the loop.
        Detach(*collider->_proxy, true);
        Attach(*collider->_proxy, &proxy, false);
    }
    RebuildBody(proxy, false);
    if (!body.IsKinematic()) {
        // Velocities set before the body joined are handed over, spin converted from degrees to
        // radians. The factors are 0 on frozen axes, so no motion starts there.
        proxy.Body->setLinearVelocity(ToBullet(body._velocity) * proxy.Body->getLinearFactor());
        proxy.Body->setAngularVelocity(ToBullet(body._angularVelocity * Mathf::DEG2RAD) *
                                       proxy.Body->getAngularFactor());
    }
    // From here on the Bullet body holds the motion. A kinematic body's stored velocities are
    // dropped.
    body._velocity = Vector3::Zero();
    body._angularVelocity = Vector3::Zero();
}

void PhysicsScene::Remove(Rigidbody& body) {
    BodyProxy* proxy = body._proxy;
    if (!proxy) return;
    // A copy, because Detach erases from the lists being walked.
    std::vector<ColliderProxy*> members(proxy->Solids);
    members.insert(members.end(), proxy->Triggers.begin(), proxy->Triggers.end());
    for (ColliderProxy* member : members) Detach(*member, false);
    if (proxy->InWorld) _dynamics.removeRigidBody(proxy->Body.get());
    // Cleared before the colliders are attached again, so that ResolveBody passes over this body
    // and finds the next one up, or none.
    body._proxy = nullptr;
    body._hasMove = false;
    body._hasTurn = false;
    const size_t index = proxy->Index;
    if (index + 1 != _bodies.size()) {
        _bodies[index] = std::move(_bodies.back());
        _bodies[index]->Index = index;
    }
    _bodies.pop_back();
    _writeBackOrderStale = true;
    for (ColliderProxy* member : members) Attach(*member, ResolveBody(*member->Owner), true);
}

// The full rebuild also adds the body anew, so PairFilter judges its pairs again, for instance
// after a switch to kinematic.
void PhysicsScene::BodySettingsChanged(BodyProxy& proxy, bool keepMotion) {
    RebuildBody(proxy, keepMotion);
}

void PhysicsScene::SyncBody(BodyProxy& proxy) {
    Rigidbody& owner = *proxy.Owner;
    Transform& node = owner.GetTransform();
    btRigidBody& body = *proxy.Body;
    // A requested move wins over the node's own pose; if just one half was requested, the other
    // comes from the node. The requests are used up here.
    if (owner._hasMove || owner._hasTurn) {
        const Vector3 position = owner._hasMove ? owner._moveTarget : node.Position();
        const Quaternion rotation = owner._hasTurn ? owner._turnTarget : node.Rotation();
        owner._hasMove = false;
        owner._hasTurn = false;
        node.SetPositionAndRotation(position, rotation);
        const btTransform pose = BodyTransformFromNode(proxy);
        // A kinematic body keeps where it was as its interpolation pose, from which the step derives
        // the velocity it pushes with.
        body.setWorldTransform(pose);
        if (!owner.IsKinematic()) {
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        _dynamics.updateSingleAabb(&body);
        if (!owner.IsKinematic()) MarkTeleported(body);
        return;
    }
    if (!node.HasChanged) return;
    const int depth = DepthOf(node);
    // A changed parent can change the depth, by which WriteBack orders the bodies.
    if (depth != proxy.Depth) {
        proxy.Depth = depth;
        _writeBackOrderStale = true;
    }
    const btTransform pose = BodyTransformFromNode(proxy);
    body.setWorldTransform(pose);
    // A pose set on the node is a jump, so both poses agree and no velocity is derived. A
    // kinematic body moved 1 m by request in a 0.02 s step would instead push at 50 m/s.
    body.setInterpolationWorldTransform(pose);
    if (!owner.IsKinematic()) body.activate(true);
    _dynamics.updateSingleAabb(&body);
    MarkTeleported(body);
}

void PhysicsScene::SyncCollider(ColliderProxy& proxy) {
    Collider& collider = *proxy.Owner;
    const Transform& node = collider.GetTransform();
    const int layer = collider.GetGameObject().Layer();
    const bool layerChanged = layer != proxy.Layer;
    if (!layerChanged && !node.HasChanged) return;
    proxy.Layer = layer;
    // The walk up the parents is needed just when the node changed; a new layer alone can't change
    // the body.
    BodyProxy* body = node.HasChanged ? ResolveBody(collider) : proxy.Body;
    if (layerChanged || body != proxy.Body || node.LossyScale() != proxy.BuiltScale) {
        // Out of the library's world and back in, so that its pairs are filtered again.
        Detach(proxy, true);
        // Sits between Detach and Attach so that Bullet doesn't hold the shape while it is
        // replaced. The old body and the new one may differ, so each is rebuilt.
        RefreshShape(proxy);
        Attach(proxy, body, true);
        return;
    }
    proxy.Shape = collider.ShapeAt(node.Position(), node.Rotation(), proxy.BuiltScale);
    // Without an object of its own the collider is a solid of a body, so body isn't null below.
    if (proxy.Object) {
        PlaceOwnObject(proxy);
        return;
    }
    // A solid that moved with its body needs nothing; one that moved within it changes the body.
    if (!SamePose(proxy.Offset, BodyTransformFromNode(*body).inverse() * ShapePose(proxy.Shape)))
        RebuildBody(*body, true);
}

void PhysicsScene::SyncTransforms() {
    // Starts over at 1 instead of overflowing.
    _syncStamp = _syncStamp == std::numeric_limits<int>::max() ? 1 : _syncStamp + 1;
    // Bodies go first, since their requested moves change the nodes that the colliders are then
    // compared with.
    for (auto& body : _bodies) SyncBody(*body);
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
    // Cleared after both passes, because a body and its colliders can share one node and each has
    // to see the flag.
    for (auto& body : _bodies) body->Owner->GetTransform().HasChanged = false;
    for (auto& collider : _colliders) collider->Owner->GetTransform().HasChanged = false;
    ForgetTeleportedContacts();
}

void PhysicsScene::PrepareStep(float step) {
    bool anyContinuous = false;
    for (auto& proxy : _bodies) {
        btRigidBody& body = *proxy->Body;
        // Noted before the step, so that a body which falls asleep during it still has its last
        // pose written back.
        proxy->Awake = body.isActive();
        if (proxy->Owner->IsKinematic()) continue;
        anyContinuous = anyContinuous || proxy->Owner->ContinuousCollision();
        if (proxy->Acceleration != Vector3::Zero() || proxy->AngularAcceleration != Vector3::Zero()) {
            // Accelerations last for one step and are then cleared: 10 m/s² over 0.02 s adds 0.2
            // m/s. Frozen axes take none of it, and the body is woken so that the change isn't
            // lost.
            body.setLinearVelocity(body.getLinearVelocity() +
                                   ToBullet(proxy->Acceleration * step) * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() +
                                    ToBullet(proxy->AngularAcceleration * step) * body.getAngularFactor());
            proxy->Acceleration = Vector3::Zero();
            proxy->AngularAcceleration = Vector3::Zero();
            body.activate(true);
            proxy->Awake = true;
        }
        const float maxSpin = proxy->Owner->MaxAngularSpeed() * Mathf::DEG2RAD;
        const btScalar spin = body.getAngularVelocity().length();
        // Scaling keeps the axis: a spin of 10 rad/s under a limit of 5 is multiplied by 0.5.
        if (spin > maxSpin) body.setAngularVelocity(body.getAngularVelocity() * (maxSpin / spin));
        // Taken after the changes above and before the solver acts on the contacts.
        proxy->StepVelocity = FromBullet(body.getLinearVelocity());
    }
    // Swept bounds and sweeps cost every body a predicted pose each step: only when a body asks for them.
    _dynamics.getDispatchInfo().m_useContinuous = anyContinuous;
}

void PhysicsScene::WriteBack() {
    if (_writeBackOrderStale) {
        _writeBackOrder.clear();
        // The list holds plain pointers, so adding or removing a body must mark it stale. Parents
        // come first, because placing a parent's node also moves a child body's node, which then
        // gets its own pose.
        for (auto& proxy : _bodies) _writeBackOrder.push_back(proxy.get());
        std::stable_sort(_writeBackOrder.begin(), _writeBackOrder.end(),
                         [](const BodyProxy* a, const BodyProxy* b) { return a->Depth < b->Depth; });
        _writeBackOrderStale = false;
    }
    for (BodyProxy* proxy : _writeBackOrder) {
        const btRigidBody& body = *proxy->Body;
        if (proxy->Owner->IsKinematic() || !(proxy->Awake || body.isActive())) continue;
        const btTransform& pose = body.getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        Transform& node = proxy->Owner->GetTransform();
        // The reverse of BodyTransformFromNode: a body at (0, 11, 0) with its centre at (0, 1, 0)
        // puts the node back at (0, 10, 0).
        node.SetPositionAndRotation(FromBullet(pose.getOrigin()) - rotation * proxy->CenterOfMass, rotation);
        // Without this the next sync would take the result of the step for a jump and drop the
        // body's cached contacts.
        node.HasChanged = false;
        auto follow = [&](ColliderProxy* member) {
            Transform& memberNode = member->Owner->GetTransform();
            // Refreshes the shape that queries measure, using the scale the library shape was
            // built with.
            member->Shape =
                member->Owner->ShapeAt(memberNode.Position(), memberNode.Rotation(), member->BuiltScale);
            if (member->Object) {
                member->Object->setWorldTransform(ShapePose(member->Shape));
                _dynamics.updateSingleAabb(member->Object.get());
            }
            memberNode.HasChanged = false;
        };
        for (ColliderProxy* member : proxy->Solids) follow(member);
        for (ColliderProxy* member : proxy->Triggers) follow(member);
    }
}

void PhysicsScene::Dispatch() {
    _events.clear();
    // Exits owed from before are put in ahead of the events of this step.
    _contacts.TakeOwed(_events);
    _contacts.Update(_dispatcher, *_broadphase.getOverlappingPairCache(), _settings.Layers, _events);
    // By index: nothing appends to this list while it is delivered (new exits are owed to the next step).
    for (size_t i = 0; i < _events.size(); ++i) ContactTracker::Deliver(_events[i]);
}

void PhysicsScene::Step(float step) {
    SyncTransforms();
    PrepareStep(step);
    // With zero substeps Bullet advances once by exactly the given step, with no time saved up or
    // interpolated between calls.
    _dynamics.stepSimulation(step, 0, step);
    WriteBack();
    Dispatch();
}

}  // namespace halvorn::detail

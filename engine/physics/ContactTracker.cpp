/*
 * Compares the collider pairs that touch after a step with those kept from before and turns the
 * differences into events. GatherTouches builds one list, sorted by key, from trigger overlaps and
 * solid manifolds; Update merges it with the pair list, which is kept in the same order. Pairs
 * hold raw proxy pointers, so a proxy has to go through Forget before it is freed, whereas events
 * hold handles that are checked on delivery. Exits caused by Forget wait in their own list until
 * they are taken, and Deliver calls the components' hooks.
 */
#include "engine/physics/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/GameObject.h"

namespace halvorn::detail {

namespace {

// A body's collision object stands for all its solids; the manifold point names the compound child.
ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) {
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    if (tag->Collider) return tag->Collider;
    const BodyProxy* body = tag->Body;
    if (!body || body->Solids.empty()) return nullptr;
    // The index is used directly, so Solids must keep the order of the compound's children.
    // Without a usable index, such as -1, a lone solid is still certain, but among three the
    // touching one is unknown and the result is none.
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->Solids.size())
        return body->Solids[childIndex];
    return body->Solids.size() == 1 ? body->Solids[0] : nullptr;
}

Vector3 VelocityOf(const ColliderProxy& proxy) {
    if (!proxy.Body) return Vector3::Zero();
    const btRigidBody& body = *proxy.Body->Body;
    // The step's contact response has already changed a dynamic body's own velocity by now, so the
    // stored StepVelocity is used for it.
    return body.isKinematicObject() ? FromBullet(body.getLinearVelocity()) : proxy.Body->StepVelocity;
}

uint64_t KeyOf(const ColliderProxy& first, const ColliderProxy& second) {
    // The first id fills the high half, so keys sort by first id and then by second: ids 2 and 5
    // give 0x0000000200000005. Callers put the lower id first, or one pair would have two keys.
    return (static_cast<uint64_t>(first.Id) << 32) | second.Id;
}

Ref<Collider> HandleOf(ColliderProxy& proxy) {
    return proxy.Owner->Handle<Collider>();
}

// Every enabled component of the receiver's object, over the list as it stood before the first call; a
// call may free the receiver or the other collider (a scene unload), which ends the walk.
template <class Call>
void CallComponents(const Ref<Collider>& receiver, const Ref<Collider>& other, Call call) {
    Collider* self = receiver.Get();
    if (!self || !other.Get()) return;
    GameObject& object = self->GetGameObject();
    const Ref<GameObject> alive = object.Handle();
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        // Checked before each component, since the previous call may have freed the object or the
        // other collider, or shortened the list.
        if (!alive || !other.Get() || i >= object.Components().size()) return;
        Component& component = *object.Components()[i];
        if (component.IsActiveAndEnabled()) call(component, *other.Get());
    }
}

}  // namespace

void ContactTracker::AddTriggerTouch(ColliderProxy& a, ColliderProxy& b, const LayerCollisionMatrix& layers) {
    if (&a == &b || !layers.Collide(a.Layer, b.Layer)) return;
    // Ordered by id, so that the pair gets the same key whichever side the broadphase names first.
    ColliderProxy& first = a.Id < b.Id ? a : b;
    ColliderProxy& second = a.Id < b.Id ? b : a;
    if (!Overlap(first.Shape, first.Library, second.Shape, second.Library)) return;
    // Distance stays at 0, and the touch carries no measured point or normal.
    _touches.push_back(Touch{KeyOf(first, second), &first, &second});
}

void ContactTracker::GatherTouches(btDispatcher& dispatcher, btOverlappingPairCache& candidates,
                                   const LayerCollisionMatrix& layers) {
    _touches.clear();
    // Trigger pairs: every broadphase pair with a trigger on one side, tested afresh. The library keeps
    // old contact points while they look deep enough, which a body crossing a trigger can fool.
    const btBroadphasePairArray& pairs = candidates.getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy* entry0 = pairs[i].m_pProxy0;
        const btBroadphaseProxy* entry1 = pairs[i].m_pProxy1;
        if (IsSolid(entry0) && IsSolid(entry1)) continue;
        const ObjectTag& a = *TagOf(entry0);
        const ObjectTag& b = *TagOf(entry1);
        // Either side may stand for several solids of a body, and pairs are kept per collider, so
        // each combination gets its own overlap test.
        ForEachCollider(a, [&](ColliderProxy& first) {
            ForEachCollider(b, [&](ColliderProxy& second) { AddTriggerTouch(first, second, layers); });
        });
    }
    // Solid pairs: the library's contact manifolds, which name a body's child collider per point.
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderProxy* first = Resolve(manifold->getBody0(), point.m_index0);
            ColliderProxy* second = Resolve(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second || !layers.Collide(first->Layer, second->Layer))
                continue;
            // The library's normal points from body 1 toward body 0, here from second to first.
            // When the swap below puts the lower id first, the normal has to flip with it.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            if (first->Id > second->Id) {
                std::swap(first, second);
                normal = -normal;
            }
            const uint64_t key = KeyOf(*first, *second);
            const float distance = point.getDistance();
            // Successive points of one pair fold into a single touch that keeps the deepest: after
            // a distance of 0.01, a point at -0.02 replaces distance, position and normal
            // together. Repeats that are not adjacent are dropped after the sort.
            if (!_touches.empty() && _touches.back().Key == key) {
                Touch& last = _touches.back();
                if (distance >= last.Distance) continue;
                last.Distance = distance;
                // Halfway between the two surface points, so the position does not depend on which
                // collider is first.
                last.Point = FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
                last.Normal = normal;
                continue;
            }
            _touches.push_back(Touch{key, first, second, distance,
                                     FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
                                     normal});
        }
    }
    // Within a key the smallest distance comes first, and unique keeps the first of each run, so a
    // pair spread over several manifolds keeps its deepest point. Update's merge also needs this
    // key order.
    std::sort(_touches.begin(), _touches.end(), [](const Touch& a, const Touch& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Distance < b.Distance;
    });
    _touches.erase(std::unique(_touches.begin(), _touches.end(),
                               [](const Touch& a, const Touch& b) { return a.Key == b.Key; }),
                   _touches.end());
}

ContactEvent ContactTracker::MakeEvent(ContactKind kind, const Touch& touch) {
    return ContactEvent{
        kind,        HandleOf(*touch.First), HandleOf(*touch.Second),
        touch.Point, touch.Normal,           VelocityOf(*touch.First) - VelocityOf(*touch.Second)};
}

// Takes back the counts that Update added when the pair began; removing the pair from the list is
// left to the caller.
void ContactTracker::EndPair(const Pair& pair, std::vector<ContactEvent>& exits) {
    --pair.First->PairCount;
    --pair.Second->PairCount;
    // The flag was stored when the pair began, so a collider whose trigger setting has changed
    // since still gets the exit that matches its enter. Solid pairs end without an event.
    if (pair.Trigger)
        exits.push_back(
            ContactEvent{ContactKind::TriggerExit, HandleOf(*pair.First), HandleOf(*pair.Second)});
}

void ContactTracker::Update(btDispatcher& dispatcher, btOverlappingPairCache& candidates,
                            const LayerCollisionMatrix& layers, std::vector<ContactEvent>& events) {
    GatherTouches(dispatcher, candidates, layers);
    _nextPairs.clear();
    _enters.clear();
    size_t i = 0;
    size_t j = 0;
    // Merges two lists sorted by unique keys: a key only among the pairs has ended, one only among
    // the touches may start, and one in both goes on. With pairs 3 and 7 and touches 7 and 9, 3
    // ends, 7 stays and 9 is new.
    while (i < _pairs.size() || j < _touches.size()) {
        if (j == _touches.size() || (i < _pairs.size() && _pairs[i].Key < _touches[j].Key)) {
            EndPair(_pairs[i++], events);
            continue;
        }
        if (i == _pairs.size() || _touches[j].Key < _pairs[i].Key) {
            const Touch& touch = _touches[j++];
            const bool trigger = touch.First->Owner->IsTrigger() || touch.Second->Owner->IsTrigger();
            // A library contact point can exist before the surfaces meet. A new solid pair at
            // distance 0.01 is skipped and looked at again next step, while a pair already begun
            // lasts at that distance.
            if (!trigger && touch.Distance > 0) continue;
            _nextPairs.push_back(Pair{touch.Key, touch.First, touch.Second, trigger});
            ++touch.First->PairCount;
            ++touch.Second->PairCount;
            _enters.push_back(
                MakeEvent(trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, touch));
            continue;
        }
        // Carried over as it was, with counts and trigger flag unchanged and no event.
        _nextPairs.push_back(_pairs[i++]);
        ++j;
    }
    _pairs.swap(_nextPairs);
    // Enters are held back until the merge is done, because ended and new keys come up interleaved
    // and the exits have to go first.
    events.insert(events.end(), _enters.begin(), _enters.end());
}

void ContactTracker::Forget(ColliderProxy& proxy) {
    // Spares a collider that touches nothing the scan over all pairs.
    if (proxy.PairCount == 0) return;
    // The predicate also ends the pairs it removes, which lowers the other collider's count too.
    // The remaining pairs keep their order, which the merge in Update relies on.
    std::erase_if(_pairs, [&](const Pair& pair) {
        if (pair.First != &proxy && pair.Second != &proxy) return false;
        EndPair(pair, _owed);
        return true;
    });
}

void ContactTracker::TakeOwed(std::vector<ContactEvent>& events) {
    events.insert(events.end(), _owed.begin(), _owed.end());
    _owed.clear();
}

void ContactTracker::TakeOwedOf(const Collider& collider, std::vector<ContactEvent>& events) {
    // A match on either side is enough, since one event serves both objects. Removing it here
    // keeps a later TakeOwed from handing it out again.
    std::erase_if(_owed, [&](const ContactEvent& event) {
        if (event.First.RawPointer() != &collider && event.Second.RawPointer() != &collider) return false;
        events.push_back(event);
        return true;
    });
}

// Each side is called with the other's collider. The second walk checks the handles afresh, so if
// the first side's hooks free either collider, the second side is not called.
void ContactTracker::Deliver(const ContactEvent& event) {
    switch (event.Kind) {
        case ContactKind::TriggerExit: {
            auto exit = [](Component& component, Collider& other) { component.OnTriggerExit(other); };
            CallComponents(event.First, event.Second, exit);
            CallComponents(event.Second, event.First, exit);
            return;
        }
        case ContactKind::TriggerEnter: {
            auto enter = [](Component& component, Collider& other) { component.OnTriggerEnter(other); };
            CallComponents(event.First, event.Second, enter);
            CallComponents(event.Second, event.First, enter);
            return;
        }
        case ContactKind::CollisionEnter: {
            CallComponents(event.First, event.Second, [&](Component& component, Collider& other) {
                component.OnCollisionEnter(
                    Collision{&other, event.Point, event.Normal, event.RelativeVelocity});
            });
            // The second side sees the contact mirrored: the normal must point from the other
            // collider toward the receiver, and the velocity is the receiver's minus the other's,
            // so both change sign.
            CallComponents(event.Second, event.First, [&](Component& component, Collider& other) {
                component.OnCollisionEnter(
                    Collision{&other, event.Point, -event.Normal, -event.RelativeVelocity});
            });
            return;
        }
    }
}

}  // namespace halvorn::detail

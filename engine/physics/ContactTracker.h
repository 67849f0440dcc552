#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsSettings.h"

class btDispatcher;
class btOverlappingPairCache;

namespace halvorn {
class Collider;
}

namespace halvorn::detail {

struct ColliderProxy;

enum class ContactKind : uint8_t { TriggerExit, TriggerEnter, CollisionEnter };

struct ContactEvent {
    ContactKind Kind = ContactKind::TriggerEnter;
    Ref<Collider> First;  // the lower collider id
    Ref<Collider> Second;
    Vector3 Point;
    Vector3 Normal;            // from Second toward First
    Vector3 RelativeVelocity;  // First's minus Second's
};

// Which collider pairs touch, step to step, and the events their changes make. A trigger pair lasts
// while its shapes overlap. A solid pair starts when its colliders touch and lasts while the library
// keeps any contact point for it (within its 2 cm contact margin), so that a body resting on the floor
// does not flicker in and out.
class ContactTracker {
public:
    // Reads the solids' contact manifolds and tests the trigger pairs of the broadphase after a step;
    // appends the step's exits, then its enters, to `events`.
    void Update(btDispatcher& dispatcher, btOverlappingPairCache& candidates,
                const LayerCollisionMatrix& layers, std::vector<ContactEvent>& events);
    // The collider stops taking part: its pairs end and the exits of its trigger pairs are owed.
    void Forget(ColliderProxy& proxy);
    // Moves the owed exits (all, or those of one collider) to the end of `events`.
    void TakeOwed(std::vector<ContactEvent>& events);
    void TakeOwedOf(const Collider& collider, std::vector<ContactEvent>& events);

    // Calls the event's hooks on the components of both objects.
    static void Deliver(const ContactEvent& event);

private:
    struct Pair {
        uint64_t Key = 0;
        ColliderProxy* First = nullptr;
        ColliderProxy* Second = nullptr;
        bool Trigger = false;
    };
    struct Touch {
        uint64_t Key = 0;
        ColliderProxy* First = nullptr;
        ColliderProxy* Second = nullptr;
        float Distance = 0.0f;
        Vector3 Point;
        Vector3 Normal;  // from Second toward First
    };

    void GatherTouches(btDispatcher& dispatcher, btOverlappingPairCache& candidates,
                       const LayerCollisionMatrix& layers);
    void AddTriggerTouch(ColliderProxy& a, ColliderProxy& b, const LayerCollisionMatrix& layers);
    static ContactEvent MakeEvent(ContactKind kind, const Touch& touch);
    void EndPair(const Pair& pair, std::vector<ContactEvent>& exits);

    std::vector<Pair> _pairs;  // by key
    std::vector<Pair> _nextPairs;
    std::vector<Touch> _touches;
    std::vector<ContactEvent> _owed;
    std::vector<ContactEvent> _enters;
};

}  // namespace halvorn::detail

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/Seeker.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class NavScan;
class World;

// Path finding's place in the frame: seekers' requests wait here and are answered at frame step 4 of
// a later frame, in the order they were made, on the mesh of the world's scan. The world's owner adds
// it (`world.AddModule<NavModule>(world)`) before anything asks for a path.
class NavModule : public WorldModule {
public:
    explicit NavModule(World& world);
    NavModule(const NavModule&) = delete;
    NavModule& operator=(const NavModule&) = delete;

    // The path finding of a world; none when it has no NavModule.
    static NavModule* Of(const World& world);

    // The scan whose mesh answers requests from now on; a second scan takes over from the first.
    void SetScan(NavScan& scan);
    NavScan* Scan() const { return _scan.Get(); }

    void DeliverResults() override;

private:
    friend class Seeker;

    struct Request {
        Ref<Seeker> Asker;
        uint64_t Ticket = 0;
        uint64_t Frame = 0;
        Vector3 From;
        Vector3 To;
        Seeker::Callback OnComplete;
    };

    // Returns the request's ticket, which the seeker keeps while it waits.
    uint64_t Enqueue(Seeker& seeker, Vector3 from, Vector3 to, Seeker::Callback onComplete);
    PathResult Solve(const Request& request);

    World* _world;
    Ref<NavScan> _scan;
    std::vector<Request> _queue;
    uint64_t _nextTicket = 1;
};

}  // namespace halvorn

#include "engine/nav/NavModule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavScan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

NavModule::NavModule(World& world) : _world(&world) {}

NavModule* NavModule::Of(const World& world) { return world.FindModule<NavModule>(); }

void NavModule::SetScan(NavScan& scan) {
    if (NavScan* previous = _scan.Get(); previous && previous != &scan)
        Log::Warning("NavModule: the scan of '" + previous->GetGameObject().Name() + "' is replaced",
                     scan.GetGameObject().Name());
    _scan = scan.Handle<NavScan>();
}

uint64_t NavModule::Enqueue(Seeker& seeker, Vector3 from, Vector3 to, Seeker::Callback onComplete) {
    Request request;
    // Leased, so that a pooled seeker's request does not survive into its next use.
    request.Asker = seeker.Handle<Seeker>().Leased();
    request.Ticket = _nextTicket++;
    request.Frame = _world->GetTime().FrameCount();
    request.From = from;
    request.To = to;
    request.OnComplete = std::move(onComplete);
    _queue.push_back(std::move(request));
    return _queue.back().Ticket;
}

PathResult NavModule::Solve(const Request& request) {
    NavScan* scan = _scan.Get();
    NavMesh* mesh = scan ? scan->Mesh() : nullptr;
    if (!mesh) {
        Log::Warning("NavModule: there is no navmesh to find a path on",
                     request.Asker->GetGameObject().Name());
        return PathResult{.Error = true, .Corners = {}};
    }
    Result<std::vector<Vector3>> found = mesh->FindPath(request.From, request.To);
    if (!found) return PathResult{.Error = true, .Corners = {}};
    return PathResult{.Error = false, .Corners = std::move(found).value()};
}

void NavModule::DeliverResults() {
    const uint64_t frame = _world->GetTime().FrameCount();
    // Requests made in this frame, including those made by the callbacks below, wait for the next one.
    size_t due = 0;
    while (due < _queue.size() && _queue[due].Frame < frame) ++due;
    for (size_t i = 0; i < due; ++i) {
        // Moved out first: a callback may ask again, and the queue may grow and move.
        Request request = std::move(_queue[i]);
        Seeker* seeker = request.Asker.Get();
        if (!seeker || seeker->_pendingTicket != request.Ticket || !seeker->IsActiveAndEnabled()) continue;
        seeker->_pendingTicket = 0;
        PathResult result = Solve(request);
        if (request.OnComplete) request.OnComplete(std::move(result));
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace halvorn

/*
 * Hands path requests to the world's NavModule and remembers just the ticket of the latest one.
 * Overwriting or clearing that ticket is enough to cancel: the old request stays queued until its
 * turn, fails the ticket comparison in DeliverResults and is skipped.
 */
#include "engine/nav/Seeker.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void Seeker::RequestPath(Vector3 from, Vector3 to, Callback onComplete) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Seeker: a path request from an inactive seeker is dropped", GetGameObject().Name());
        return;
    }
    NavModule* module = NavModule::Of(GetWorld());
    if (!module) {
        Log::Error("Seeker: this world has no NavModule, so the path request is dropped",
                   GetGameObject().Name());
        return;
    }
    _pendingTicket = module->Enqueue(*this, from, to, std::move(onComplete));
}

void Seeker::OnDisable() {
    // Tickets start at 1, so 0 matches no queued request.
    _pendingTicket = 0;
}

void Seeker::Reflect(TypeBuilder<Seeker>&) {}

}  // namespace halvorn

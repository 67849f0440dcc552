#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/nav/PathResult.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// An agent's way of asking for paths. The answer comes later on the main thread, in the frame step
// that delivers path requests of a later frame, never inside RequestPath. A seeker has at most one
// request outstanding: a newer one replaces it and the older callback never runs. Deactivating,
// disabling, pooling or destroying the seeker drops its request. It moves nothing; walking the
// corners is the agent's business.
class Seeker : public Component {
public:
    using Callback = std::function<void(PathResult)>;

    void RequestPath(Vector3 from, Vector3 to, Callback onComplete);
    bool IsPathPending() const { return _pendingTicket != 0; }

    void OnDisable() override;

    static void Reflect(TypeBuilder<Seeker>& builder);

private:
    friend class NavModule;

    uint64_t _pendingTicket = 0;  // the request whose answer this seeker still waits for; 0 for none
};

}  // namespace halvorn

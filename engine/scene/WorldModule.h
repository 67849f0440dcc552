#pragma once

namespace halvorn {

class GameObject;

// A subsystem that joins the frame at its fixed places: physics, path finding and rendering plug in
// here, so the world itself knows nothing of the libraries behind them.
class WorldModule {
public:
    virtual ~WorldModule() = default;
    // Simulate one fixed step and dispatch its contact events (frame step 3, after the step hooks).
    virtual void SimulatePhysics(float /*step*/) {}
    // Hand finished path requests to their seekers (frame step 4).
    virtual void DeliverResults() {}
    virtual void Render() {}
    // The last thing in a frame, after deferred destroys (a held scene activation runs here).
    virtual void EndOfFrame() {}
    // An object is about to be freed; forget anything kept about it.
    virtual void OnObjectFreed(GameObject& /*object*/) {}
};

}  // namespace halvorn

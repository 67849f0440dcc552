#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Switches its object on or off by a boolean key of the remote configuration, so that a feature placed
// in a scene (a worker, a building) can be withdrawn remotely.
class RemoteObjectEnabler : public Component {
public:
    std::string RemoteKeyString;
    // What the object does when the remote configuration does not hold the key.
    bool Default = false;
    // Decide when the object is created; otherwise only when TryActivate is called (editor events).
    bool StartOnAwake = false;

    static void Reflect(TypeBuilder<RemoteObjectEnabler>& type);

    void OnCreate() override;

    // Sets the object active to the key's value, or to Default.
    void TryActivate();
};

}  // namespace halvorn

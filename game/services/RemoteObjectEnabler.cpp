/*
 * Turns a remote flag into the active state of the object that carries the component. The decision
 * is taken at creation when StartOnAwake is set and again at each TryActivate, which reads the
 * configuration anew.
 */
#include "game/services/RemoteObjectEnabler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void RemoteObjectEnabler::Reflect(TypeBuilder<RemoteObjectEnabler>& type) {
    type.Field("RemoteKeyString", &RemoteObjectEnabler::RemoteKeyString)
        .Field("Default", &RemoteObjectEnabler::Default)
        .Field("StartOnAwake", &RemoteObjectEnabler::StartOnAwake)
        .Operation("TryActivate", &RemoteObjectEnabler::TryActivate);
}

void RemoteObjectEnabler::OnCreate() {
    if (StartOnAwake) TryActivate();
}

void RemoteObjectEnabler::TryActivate() {
    if (RemoteKeyString.empty()) {
        EditorDebug::LogWarning("RemoteObjectEnabler has no RemoteKeyString; using its Default",
                                &GetGameObject());
    }
    // Sets the state both ways, so a later call can bring the object back.
    GetGameObject().SetActive(RemoteManager::GetBoolWithKey(RemoteKeyString, Default));
}

}  // namespace halvorn

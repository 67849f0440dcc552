/*
 * Connects a follower to its SwerveInput while enabled and hands each delta to the subclass's
 * OnSwerveDelta.
 */
#include "game/player/SwerveReceiver.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/player/SwerveInput.h"

namespace halvorn {

void SwerveReceiver::OnEnable() {
    SwerveInput* input = SwerveController.Get();
    if (input == nullptr) {
        EditorDebug::LogWarning("Swerve follower has no SwerveController", &GetGameObject());
        return;
    }
    input->OnSwerve.Subscribe(this, &SwerveReceiver::ReceiveSwerve);
    // Remembers the input actually subscribed to, so OnDisable unsubscribes from that one even if
    // SwerveController has been pointed elsewhere since.
    _listeningTo = SwerveController;
}

void SwerveReceiver::OnDisable() {
    if (SwerveInput* input = _listeningTo.Get())
        input->OnSwerve.Unsubscribe(this, &SwerveReceiver::ReceiveSwerve);
    _listeningTo = {};
}

void SwerveReceiver::Reflect(TypeBuilder<SwerveReceiver>& builder) {
    builder.Field("SwerveController", &SwerveReceiver::SwerveController);
}

}  // namespace halvorn

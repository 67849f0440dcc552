/*
 * Starts the drop process when the player steps into the area and stops it when the player leaves.
 * The entry responses run after the start request, and they run even when no process is set.
 */
#include "game/civilians/CivilianDropTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/CivilianDropProcess.h"

namespace halvorn {

void CivilianDropTrigger::Reflect(TypeBuilder<CivilianDropTrigger>& builder) {
    builder.Field("OnPlayerEntered", &CivilianDropTrigger::OnPlayerEntered)
        .Field("DropProcess", &CivilianDropTrigger::DropProcess);
}

void CivilianDropTrigger::OnPlayerEnter(PlayerCollider&) {
    if (CivilianDropProcess* process = DropProcess.Get()) process->StartDropping();
    OnPlayerEntered.Invoke();
}

void CivilianDropTrigger::OnPlayerExit(PlayerCollider&) {
    if (CivilianDropProcess* process = DropProcess.Get()) process->StopDropping();
}

}  // namespace halvorn

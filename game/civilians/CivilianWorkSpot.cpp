/*
 * Records which civilian holds a work spot. The handle is leased, so a worker returned to the pool
 * frees the spot without a call to Vacate.
 */
#include "game/civilians/CivilianWorkSpot.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/CivilianAIController.h"

namespace halvorn {

void CivilianWorkSpot::Reflect(TypeBuilder<CivilianWorkSpot>& builder) {
    builder.Base<ProcessCore>()
        .Field("WorkState", &CivilianWorkSpot::WorkState)
        .Field("GizmoColor", &CivilianWorkSpot::GizmoColor);
}

void CivilianWorkSpot::Occupy(CivilianAIController& worker) {
    _worker = worker.Handle<CivilianAIController>().Leased();
}

}  // namespace halvorn

/*
 * Empties the player's trail by one civilian per run of the process. StartDropping begins a run if
 * there is room and somebody follows; the end of a run takes the first follower, hands it to the
 * listeners and starts another run while both conditions still hold.
 */
#include "game/civilians/CivilianDropProcess.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianBrain.h"
#include "game/civilians/CivilianTrail.h"
#include "game/framework/IntRef.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Haptics.h"

namespace halvorn {

void CivilianDropProcess::Reflect(TypeBuilder<CivilianDropProcess>& builder) {
    builder.Base<ProcessCore>()
        .Field("HaveCapacity", &CivilianDropProcess::HaveCapacity)
        .Field("QuarrowEvent", &CivilianDropProcess::QuarrowEvent)
        .Field("CurrentBaseIndex", &CivilianDropProcess::CurrentBaseIndex)
        .Field("EventString", &CivilianDropProcess::EventString)
        .Operation("StartDropping", &CivilianDropProcess::StartDropping)
        .Operation("StopDropping", &CivilianDropProcess::StopDropping);
}

bool CivilianDropProcess::CanDropCivilian() const {
    return HaveCapacity && CivilianTrail::Of(GetWorld()).CivilianCount() > 0;
}

void CivilianDropProcess::StartDropping() {
    if (!CanDropCivilian()) return;
    StartProcessing();
    Haptics::Of(GetWorld()).Trigger(HapticTypes::Success);
    if (QuarrowEvent)
        AnalyticsEvents::HostageTo(EventString, CurrentBaseIndex != nullptr ? CurrentBaseIndex->Value() : 0);
}

void CivilianDropProcess::StopDropping() {
    ForceStopProcessing();
    CivilianTrail& trail = CivilianTrail::Of(GetWorld());
    // A drop that ends with HaveCapacity false leaves the trail with a gap at the front, because
    // the run's end rearranges it only when it goes on. Leaving the area closes that gap.
    if (trail.CivilianCount() > 0) trail.Rearrange();
}

void CivilianDropProcess::OnProcessEnd() {
    CivilianTrail& trail = CivilianTrail::Of(GetWorld());
    CivilianAIController* civilian = trail.GetFirstCivilian();
    // The trail can empty while a run is under way, for instance when the followers drop out on
    // the player's death; the chain then ends here.
    if (civilian == nullptr) return;
    civilian->GetTransform().SetParent(GetTransform().Parent());
    if (civilian->Brain()) civilian->Brain()->ActiveAIMovement();
    OnDroppedCivilian.Invoke(*civilian);
    // Read after the listeners have run, so a listener that took its last civilian can clear
    // HaveCapacity and stop the chain.
    if (trail.CivilianCount() > 0 && HaveCapacity) {
        trail.Rearrange();
        StartProcessing();
    }
}

}  // namespace halvorn

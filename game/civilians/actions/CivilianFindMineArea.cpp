#include "game/civilians/actions/CivilianFindMineArea.h"

#include "engine/scene/Transform.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/CivilianWorkSpot.h"
#include "game/civilians/MiningAreaController.h"

namespace halvorn {

void CivilianFindMineArea::OnStart() {
    MiningAreaController* area = Cache().MineAreaController.Get();
    if (area != nullptr) Brain().SetParent(&area->GetTransform());
    if (GemStackIsFull()) {
        ChangeState(CivilianStates::UnloadResource);
        return;
    }
    CivilianAIController* civilian = Controller();
    CivilianWorkSpot* spot = area != nullptr ? area->GetUnOccupiedWorkSpot() : nullptr;
    if (spot == nullptr || civilian == nullptr) return;
    Cache().CurrentWorkSpot = spot->Handle<CivilianWorkSpot>();
    spot->Occupy(*civilian);
    ChangeState(spot->WorkState);
}

}  // namespace halvorn

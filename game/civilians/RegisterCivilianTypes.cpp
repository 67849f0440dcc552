#include "game/civilians/RegisterCivilianTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/CartWorkSpot.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianCollectCollider.h"
#include "game/civilians/CivilianCountSaver.h"
#include "game/civilians/CivilianData.h"
#include "game/civilians/CivilianDropProcess.h"
#include "game/civilians/CivilianDropTrigger.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianPlayerChecker.h"
#include "game/civilians/CivilianSpawnPoint.h"
#include "game/civilians/CivilianSpawner.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/CivilianWorkSpot.h"
#include "game/civilians/FreedomArea.h"
#include "game/civilians/GemCaveController.h"
#include "game/civilians/MineWorkSpot.h"
#include "game/civilians/MiningAreaController.h"
#include "game/civilians/PlayerCivilianController.h"

namespace halvorn {

void RegisterCivilianTypes(TypeRegistry& registry) {
    registry.RegisterEnum<CivilianStates>("CivilianStates",
                                          {{"Fear", CivilianStates::Fear},
                                           {"FollowPlayer", CivilianStates::FollowPlayer},
                                           {"MoveTarget", CivilianStates::MoveTarget},
                                           {"FindWorkArea", CivilianStates::FindWorkArea},
                                           {"MineResource", CivilianStates::MineResource},
                                           {"WaitResourceCart", CivilianStates::WaitResourceCart},
                                           {"UnloadResource", CivilianStates::UnloadResource},
                                           {"Freedom", CivilianStates::Freedom}});
    registry.Register<CivilianData>("CivilianData");
    registry.Register<CivilianAIController>("CivilianAIController");
    registry.Register<CivilianAnimator>("CivilianAnimator");
    registry.Register<CivilianGemStackArea>("CivilianGemStackArea");
    registry.Register<CivilianCollectCollider>("CivilianCollectCollider");
    registry.Register<CivilianPlayerChecker>("CivilianPlayerChecker");
    registry.Register<CivilianCountSaver>("CivilianCountSaver");
    registry.Register<PlayerCivilianController>("PlayerCivilianController");
    registry.Register<CivilianSpawner>("CivilianSpawner");
    registry.Register<CivilianSpawnPoint>("CivilianSpawnPoint");
    registry.Register<CivilianDropProcess>("CivilianDropProcess");
    registry.Register<CivilianDropTrigger>("CivilianDropTrigger");
    registry.Register<MiningAreaController>("MiningAreaController");
    registry.Register<CivilianWorkSpot>("CivilianWorkSpot");
    registry.Register<MineWorkSpot>("MineWorkSpot");
    registry.Register<CartWorkSpot>("CartWorkSpot");
    registry.Register<GemCaveController>("GemCaveController");
    registry.Register<FreedomArea>("FreedomArea");
}

}  // namespace halvorn

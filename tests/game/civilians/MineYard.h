#pragma once

#include <string>
#include <vector>

#include "game/civilians/CartWorkSpot.h"
#include "game/civilians/GemCaveController.h"
#include "game/framework/BaseLevelProvider.h"
#include "tests/game/civilians/CivilianYard.h"

namespace halvorn::testing {

// The yard with a mine in its south half: the drop square, work spots facing south, the spawn point of
// restored miners, and the capacity label, all under base 1's root. The gem pile stands north of the
// wall, so every unloading trip bends round it.
class MineYard : public CivilianYard {
protected:
    static constexpr Vector3 DROP_AT{-6, 0, -4};
    static constexpr Vector3 SPAWN_AT{0, 0, -8};
    static constexpr float DROP_TIME = 0.4f;

    struct Mine {
        MiningAreaController* Area = nullptr;
        CivilianDropProcess* Drop = nullptr;
        RichTextLabel* Label = nullptr;
        std::vector<CivilianWorkSpot*> Spots;
    };

    static Vector3 SpotAt(int index) {
        const Vector3 places[] = {{-4, 0, -12}, {4, 0, -12}, {0, 0, -15}};
        return places[index % 3];
    }

    // A mine of `mineSpots` mine spots (each `mineTime` per gem), and a cart spot when `cart` is given.
    Mine MakeMine(int mineSpots, float mineTime = 0.5f, GemCaveController* cart = nullptr) {
        GameObject& base = Make("Base1");
        base.SetActive(false);
        auto& provider = base.AddComponent<BaseLevelProvider>();
        provider.BaseLevel = 1;
        GameObject& root = Make("MiningArea", base);
        Mine mine;
        GameObject& label = Make("Label", root);
        mine.Label = &label.AddComponent<RichTextLabel>();
        GameObject& drop = Make("Drop", root);
        drop.GetTransform().SetPosition(DROP_AT);
        auto& box = drop.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
        mine.Drop = &drop.AddComponent<CivilianDropProcess>();
        mine.Drop->ProcessingDuration = DROP_TIME;
        drop.AddComponent<CivilianDropTrigger>().DropProcess = mine.Drop->Handle<CivilianDropProcess>();
        const int spots = mineSpots + (cart != nullptr ? 1 : 0);
        for (int i = 0; i < spots; ++i) {
            GameObject& place = Make("Spot" + std::to_string(i), root);
            place.GetTransform().SetPositionAndRotation(SpotAt(i), Quaternion::Euler(0, 180, 0));
            CivilianWorkSpot* spot = nullptr;
            if (i < mineSpots) {
                auto& mineSpot = place.AddComponent<MineWorkSpot>();
                mineSpot.GemResourceObject = gem;
                mineSpot.ProcessingDuration = mineTime;
                spot = &mineSpot;
            } else {
                auto& cartSpot = place.AddComponent<CartWorkSpot>();
                cartSpot.GemCart = cart->Handle<GemCaveController>();
                cartSpot.WorkState = CivilianStates::WaitResourceCart;
                cartSpot.ProcessingDuration = mineTime;
                spot = &cartSpot;
            }
            mine.Spots.push_back(spot);
        }
        GameObject& spawn = Make("Spawn", root);
        spawn.GetTransform().SetPosition(SPAWN_AT);
        mine.Area = &root.AddComponent<MiningAreaController>();
        for (CivilianWorkSpot* spot : mine.Spots)
            mine.Area->WorkSpots.push_back(spot->Handle<CivilianWorkSpot>());
        mine.Area->DropProcess = mine.Drop->Handle<CivilianDropProcess>();
        mine.Area->CivilianTemplate = civilian;
        mine.Area->SpawnPosition = Ref<Transform>(&spawn.GetTransform(), spawn.GetHandleId());
        mine.Area->CapacityText = mine.Label->Handle<RichTextLabel>();
        base.SetActive(true);
        return mine;
    }

    // A civilian handed to the mine as a drop would: once initialised it is a miner.
    CivilianAIController& Miner(Mine& mine, Vector3 at = SPAWN_AT) {
        CivilianAIController& made = Spawn(*civilian, at);
        const Ref<MiningAreaController> area = mine.Area->Handle<MiningAreaController>();
        const Ref<CivilianAIController> self = made.Handle<CivilianAIController>();
        made.WhenInitialized([area, self] {
            if (area.Get() != nullptr && self.Get() != nullptr) area->AddWorker(*self);
        });
        return made;
    }

    // Runs frames until `done` holds; false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float waited = 0; waited < maxSeconds; waited += FRAME) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

}  // namespace halvorn::testing

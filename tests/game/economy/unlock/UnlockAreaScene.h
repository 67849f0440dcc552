#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/framework/GameEvent.h"
#include "tests/game/economy/unlock/PaidAreaScene.h"

namespace halvorn::testing {

// Writes its name into a journal when called from a response list.
class ResponseRecorder : public Component {
public:
    ResponseRecorder(std::vector<std::string>& journal, std::string entry)
        : _journal(&journal), _entry(std::move(entry)) {}
    void Record() { _journal->push_back(_entry); }

private:
    std::vector<std::string>* _journal;
    std::string _entry;
};

struct AreaOptions {
    std::string SaveKey = "Turret";
    int32_t Cost = 300;
    // Money when none is given.
    ResourceSo* Currency = nullptr;
    UnlockAreaPayType PayType = UnlockAreaPayType::PayCost;
    int32_t RewardedCount = 1;
    bool GetValueOnRemote = false;
    bool IsUnlockableForWorker = false;
};

// One unlock area at the origin, guarding a turret: its square (the locked state, holding the price
// display) and the turret (the unlocked state), a progress bar, analytics, the unlock game event. Every
// unlock response goes into `journal`: "OnUnlocked", "OnUnlockedAction", "OnUnlockEvent".
class UnlockAreaScene : public PaidAreaScene {
protected:
    std::vector<std::string> journal;
    UnlockableSo* data = nullptr;
    UnlockArea* area = nullptr;
    GameObject* areaObject = nullptr;
    GameObject* square = nullptr;
    GameObject* turret = nullptr;
    GameObject* visuals = nullptr;
    RichTextLabel* costText = nullptr;
    ProgressBar* bar = nullptr;

    // Built, not yet started: its first frame is the next one.
    UnlockArea& MakeArea(const AreaOptions& options = {}) {
        AssetDatabase& assets = world.Assets();
        data = assets.Create<UnlockableSo>("unlock/" + options.SaveKey);
        data->SaveKey = options.SaveKey;
        data->UnlockCost = options.Cost;
        data->ResourceType = options.Currency != nullptr ? options.Currency : money;
        GameEvent& unlocked = *assets.Create<GameEvent>("events/" + options.SaveKey + "Unlocked");
        unlocked.OnEventRaised.Subscribe([this] { journal.push_back("OnUnlockEvent"); });

        turret = &Make("Turret");
        turret->SetActive(false);
        GameObject& recorder = Make("Recorder");
        ResponseRecorder& record = recorder.AddComponent<ResponseRecorder>(journal, "OnUnlocked");

        areaObject = &MakeInactive("Area");
        AddTrigger(*areaObject);
        square = &Make("Square", *areaObject);
        visuals = &Make("CostVisuals", *square);
        costText = &visuals->AddComponent<RichTextLabel>();
        GameObject& barObject = Make("ProgressBar", *areaObject);
        barObject.SetActive(false);
        bar = &barObject.AddComponent<ProgressBar>();

        area = &areaObject->AddComponent<UnlockArea>();
        area->PayType = options.PayType;
        area->RewardedCount = options.RewardedCount;
        area->GetValueOnRemote = options.GetValueOnRemote;
        area->IsUnlockableForWorker = options.IsUnlockableForWorker;
        area->Data = data;
        area->OnUnlocked.Add(record, &ResponseRecorder::Record);
        area->OnUnlockedAction.Subscribe([this] { journal.push_back("OnUnlockedAction"); });
        area->RemainingCostText = costText->Handle<RichTextLabel>();
        area->LockedStateObjects = {square->Handle()};
        area->UnlockedStateObjects = {turret->Handle()};
        area->PlayerSpeed = playerSpeed;
        area->CostVisuals = visuals->Handle();
        area->ProgressBar = bar->Handle<ProgressBar>();
        area->MoneyResource = money;
        area->GemResource = gems;
        area->UnlockEvent = true;
        area->OnUnlockEvent = &unlocked;
        area->QuarrowEvent = true;
        area->CurrentBaseIndex = baseLevel;
        areaObject->SetActive(true);
        return *area;
    }

    // Built, started and ready for the player.
    UnlockArea& ReadyArea(const AreaOptions& options = {}) {
        MakeArea(options);
        WaitUntilInteractable();
        return *area;
    }

    int32_t SavedPaid() const { return world.Save().GetInt(data->PaidCostSaveKey(), -1); }
};

}  // namespace halvorn::testing

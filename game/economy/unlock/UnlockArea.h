#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/LiveListed.h"
#include "game/economy/unlock/PaymentArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class RichTextLabel;
class UnlockableSo;

// The square that sells one thing for good (a building, a turret, a worker): paid in money or gems, or
// bought with adverts. Once bought, its locked objects disappear, its unlocked objects appear, and on
// every later start the unlock responses run again (UNLOCKED_REPLAY_DELAY after the first frame), so
// that what it sold is set up again.
//
// What has been paid is saved under Data's "_PAIDCOST" key at the end of every frame in which it
// changed, when payment stops, when the area goes and when the app is paused or quits; the adverts
// watched under "_WATCHEDREWARDED" as soon as one is granted. The wallet saves in the same frames, and
// the world commits a frame's writes together, so a coin is always either in the wallet or in the area.
class UnlockArea : public PaymentArea, public LiveListed<UnlockArea> {
public:
    static constexpr float UNLOCKED_REPLAY_DELAY = 2.0f;

    // Code subscribers told of the unlock, after OnUnlocked.
    Event<> OnUnlockedAction;
    // Take RewardedCount from the remote configuration (advertised areas only).
    bool GetValueOnRemote = false;
    int32_t RewardedCount = 1;
    UnlockableSo* Data = nullptr;
    ResponseList OnUnlocked;
    Ref<RichTextLabel> RemainingCostText;
    std::vector<Ref<GameObject>> LockedStateObjects;
    std::vector<Ref<GameObject>> UnlockedStateObjects;
    // Sells a worker: whether it may be advertised is the remote configuration's call.
    bool IsUnlockableForWorker = false;
    bool UnlockEvent = false;
    GameEvent* OnUnlockEvent = nullptr;

    static void Reflect(TypeBuilder<UnlockArea>& builder);

    bool IsUnlock() const;
    int32_t WatchedRewardCount() const { return _watchedRewardCount; }
    // Deletes Data's keys and the area's, and switches saving off for the rest of the run.
    void DeleteSave();
    void StopPayment() override;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    bool IsOffered() const override;
    const ResourceSo* Currency() const override;
    void SetUp() override;
    void OnPaidInFull() override;
    void OnAdvertGranted() override;
    std::string AdvertEventKey() const override;
    void UpdateCostUI() override;

private:
    void Unlock();
    void UpdateVisualState();
    void ReplayUnlock();
    bool IsSavingOff() const;
    void Save();
    void Load();

    int32_t _watchedRewardCount = 0;
    // What the store holds, so that a frame that changed nothing writes nothing.
    int32_t _savedPaidCost = 0;
    int32_t _savedWatchedRewardCount = 0;
    bool _isDontSave = false;
};

}  // namespace halvorn

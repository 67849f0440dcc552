#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/HapticDevice.h"
#include "engine/services/ServiceSlot.h"
#include "engine/ui/RichTextLabel.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/presentation/ProgressBar.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/game/services/ScriptedAds.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// Counts the notes taken from the pool: every spawn enables the note.
class NoteCounter : public Component {
public:
    explicit NoteCounter(int& count) : _count(&count) {}
    void OnEnable() override { ++*_count; }

private:
    int* _count;
};

// The ground a paid area is tested on: the player (a kinematic 2 m capsule with the contact sensor) waits
// AWAY from the origin, where the tests put their areas; its inventory holds a money and a gem wallet;
// the world saves to a file, so Restart() is the game started again on the same progress. Sounds,
// haptics and analytics are recorded; every world has an advert handler over a scripted wrapper, whose
// videos finish on the next frame unless a test scripts other answers.
class PaidAreaScene : public WorldTest {
protected:
    static constexpr Vector3 ON_THE_AREA{0, 0, 0};
    static constexpr Vector3 AWAY{8, 0, 0};
    static constexpr int32_t BASE_LEVEL = 4;

    TempDirectory folder;
    RecordingHapticDevice haptics;
    ScopedService<HapticDevice> useHaptics{haptics};
    RecordingAnalyticsSink analytics;
    ScopedService<AnalyticsSink> useAnalytics{analytics};
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> useAudio{audio};
    ScriptedAds adverts;
    ScriptedAdWrapper& ads = adverts.Wrapper;
    int notesSent = 0;

    // Made again by every (re)start.
    ResourceSo* money = nullptr;
    ResourceSo* gems = nullptr;
    FloatRef* playerSpeed = nullptr;
    IntRef* baseLevel = nullptr;
    ObjectTemplate* banknote = nullptr;
    GameObject* player = nullptr;
    InventoryElement* wallet = nullptr;
    InventoryElement* gemWallet = nullptr;

    void SetUp() override { Open(); }

    std::filesystem::path SaveFile() const { return folder / "save.db"; }

    // Ends this run (every object goes, with its destroy hooks) and starts the game again on the same
    // save file.
    void Restart() {
        _world.reset();
        _world.emplace();
        Open();
    }

    // An object built inactive, so that fields are set before its hooks run.
    GameObject& MakeInactive(std::string name, Transform* parent = nullptr) {
        GameObject& object = Make(std::move(name), parent);
        object.SetActive(false);
        return object;
    }

    void StepOn() {
        player->GetTransform().SetPosition(ON_THE_AREA);
        Frames(1);
    }
    void StepOff() {
        player->GetTransform().SetPosition(AWAY);
        Frames(1);
    }
    // An area just shown ignores the player for a second.
    void WaitUntilInteractable() { Seconds(1.1f); }

    BoxCollider& AddTrigger(GameObject& object) {
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({2, 2, 2});
        box.SetCenter({0, 1, 0});
        return box;
    }

    // What the save file holds now, as a game killed at this moment would find it: a copy of the file
    // and its journal, opened as a store of its own.
    std::unique_ptr<SaveStore> StoreOnDisk() const {
        const std::filesystem::path copy = folder / "snapshot";
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        for (const std::string suffix : {"", "-wal"}) {
            const std::filesystem::path from = SaveFile().string() + suffix;
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, copy / ("save.db" + suffix));
        }
        return SaveStore::Open(copy / "save.db");
    }

private:
    void Open() {
        notesSent = 0;
        world.SetSaveStore(SaveStore::Open(SaveFile()));
        world.AddModule<PhysicsWorld>(world);
        adverts.StartIn(world);
        AssetDatabase& assets = world.Assets();
        banknote = assets.Create<ObjectTemplate>("items/Banknote");
        banknote->SetBuilder("Banknote", [this](GameObject& root) {
            root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
            root.AddComponent<Rigidbody>().SetMass(0.1f);
            root.AddComponent<ResourceObject>().ResourceData = money;
            root.AddComponent<NoteCounter>(notesSent);
        });
        money = assets.Create<ResourceSo>("economy/Money");
        money->SaveKey = "Money";
        money->Object = banknote;
        money->TextSpriteIndex = 0;
        gems = assets.Create<ResourceSo>("economy/Gem");
        gems->SaveKey = "Gem";
        gems->TextSpriteIndex = 2;
        playerSpeed = assets.Create<FloatRef>("player/CurrentMoveSpeed");
        baseLevel = assets.Create<IntRef>("base/CurrentBaseLevel", BASE_LEVEL);

        player = &Make("Player");
        player->GetTransform().SetPosition(AWAY);
        CapsuleCollider& capsule = player->AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter({0, 1, 0});
        player->AddComponent<Rigidbody>().SetKinematic(true);
        player->AddComponent<PlayerCollider>();
        GameObject& inventory = Make("PlayerInventory", *player);
        inventory.AddComponent<PlayerInventory>();
        wallet = &AddWallet(inventory, "Money", *money);
        gemWallet = &AddWallet(inventory, "Gem", *gems);
    }

    InventoryElement& AddWallet(GameObject& inventory, std::string name, ResourceSo& type) {
        GameObject& object = MakeInactive(std::move(name), &inventory.GetTransform());
        InventoryElement& element = object.AddComponent<InventoryElement>();
        element.Data = &type;
        object.SetActive(true);
        return element;
    }
};

}  // namespace halvorn::testing

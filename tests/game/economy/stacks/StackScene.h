#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/IntRef.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// A world with physics and no floor, three kinds of pooled items (money notes that count themselves while
// they lie collectible, bullets, gems worth GEM_VALUE), and the player's inventory with a wallet and a
// gem element. Stacks are columns of slots 0.1 apart; carriers are kinematic trigger boxes that walk into
// trigger zones, as the player does.
class StackScene : public WorldTest {
protected:
    static constexpr int32_t GEM_VALUE = 3;
    // Items hop for this long, then home in for ITEM_MOVE_TIME.
    static constexpr float ITEM_HOP_TIME = 0.1f;
    static constexpr float ITEM_MOVE_TIME = 0.2f;

    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    AssetDatabase& assets = world.Assets();
    ResourceSo& money = Resource("economy/Money", "Money", 1);
    ResourceSo& bullets = Resource("economy/Bullet", "Bullet", 1);
    ResourceSo& gems = Resource("economy/Gem", "Gem", GEM_VALUE);
    IntRef& moneyOnTheGround = *assets.Create<IntRef>("economy/MoneyOnTheGround");
    ObjectTemplate& note = ItemTemplate("items/Banknote", money, true);
    ObjectTemplate& bullet = ItemTemplate("items/Bullet", bullets, false);
    ObjectTemplate& gem = ItemTemplate("items/Gem", gems, false);
    InventoryElement* wallet = nullptr;
    InventoryElement* gemInventory = nullptr;

    StackScene() { MakeInventory(); }

    // An object that is built while inactive, so that its components see their fields when they are made.
    GameObject& Inactive(std::string name, Transform* parent = nullptr) {
        GameObject& object = Make(std::move(name), parent);
        object.SetActive(false);
        return object;
    }

    // A stack of `slots` slots under `object`, with a fixed capacity on the same object.
    template <class Area>
    Area& AddStack(GameObject& object, int slots, int32_t capacity) {
        Area& area = object.AddComponent<Area>();
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = Make(object.Name() + "Slot" + std::to_string(i), object);
            slot.GetTransform().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
            area.Points.push_back(Ref<Transform>(&slot.GetTransform(), slot.GetHandleId()));
        }
        SetCapacity(area, capacity);
        return area;
    }
    template <class Area>
    Area& Stack(std::string name, int slots, int32_t capacity, Vector3 at = {}) {
        GameObject& object = Make(std::move(name));
        object.GetTransform().SetPosition(at);
        return AddStack<Area>(object, slots, capacity);
    }
    static void SetCapacity(StackArea& area, int32_t capacity) {
        auto* provider = area.GetGameObject().GetComponent<CapacityProviderManual>();
        if (provider == nullptr) provider = &area.GetGameObject().AddComponent<CapacityProviderManual>();
        provider->Capacity = capacity;
        area.CapacityProvider = provider->Handle<StackCapacityProvider>();
    }

    ResourceObject& Spawn(const ObjectTemplate& item, Vector3 at = {}) {
        return *world.Pool().Spawn<ResourceObject>(item, at, Quaternion::Identity()).Get();
    }
    // Puts `count` new items into the stack the way a magnet does: collected, then flying in.
    std::vector<Ref<ResourceObject>> Fill(StackArea& area, const ObjectTemplate& item, int count) {
        std::vector<Ref<ResourceObject>> added;
        for (int i = 0; i < count; ++i) {
            ResourceObject& spawned = Spawn(item, area.GetTransform().Position() + Vector3{0, 0, 1});
            if (auto* collectible = spawned.GetComponent<CollectibleResource>()) collectible->Collect();
            EXPECT_TRUE(area.AddResource(spawned));
            added.push_back(spawned.Handle<ResourceObject>().Leased());
        }
        return added;
    }
    // Whether this use of the item is over (it went back to the pool).
    static bool Returned(const Ref<ResourceObject>& item) { return item.Get() == nullptr; }
    static int CountReturned(const std::vector<Ref<ResourceObject>>& items) {
        int returned = 0;
        for (const auto& item : items) returned += Returned(item) ? 1 : 0;
        return returned;
    }

    // A kinematic trigger box, far away from every zone until it walks in.
    GameObject& Carrier(std::string name, Vector3 at = {-20, 0, 0}) {
        GameObject& carrier = Inactive(std::move(name));
        carrier.GetTransform().SetPosition(at);
        carrier.AddComponent<BoxCollider>().SetTrigger(true);
        carrier.AddComponent<Rigidbody>().SetKinematic(true);
        return carrier;
    }
    // A trigger zone of 2 x 2 x 2 at `at`, its own object.
    static void AddZone(GameObject& object) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
    }
    // Moves the carrier and runs the physics step that notices it.
    void WalkTo(GameObject& carrier, Vector3 at) {
        carrier.GetTransform().SetPosition(at);
        Frames(1);
    }

private:
    ResourceSo& Resource(const std::string& path, const std::string& saveKey, int32_t value) {
        ResourceSo& resource = *assets.Create<ResourceSo>(path);
        resource.SaveKey = saveKey;
        resource.Value = value;
        return resource;
    }
    ObjectTemplate& ItemTemplate(const std::string& path, ResourceSo& type, bool countsItself) {
        ObjectTemplate& made = *assets.Create<ObjectTemplate>("template:" + path);
        made.SetBuilder(type.SaveKey, [this, &type, countsItself](GameObject& root) {
            root.AddComponent<BoxCollider>().SetSize({0.3f, 0.1f, 0.2f});
            root.AddComponent<Rigidbody>();
            auto& item = root.AddComponent<ResourceObject>();
            item.ResourceData = &type;
            item.PhysicsBodyTime = ITEM_HOP_TIME;
            item.MoveTime = ITEM_MOVE_TIME;
            if (countsItself) {
                item.CheckTotalSpawnCount = true;
                item.TotalSpawnedCount = &moneyOnTheGround;
                root.AddComponent<CollectibleResource>();
            }
        });
        return made;
    }
    void MakeInventory() {
        GameObject& owner = Inactive("PlayerInventory");
        owner.AddComponent<PlayerInventory>();
        wallet = &Make("Money", owner).AddComponent<InventoryElement>();
        wallet->Data = &money;
        gemInventory = &Make("Gem", owner).AddComponent<InventoryElement>();
        gemInventory->Data = &gems;
        owner.SetActive(true);
    }
};

}  // namespace halvorn::testing

#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace halvorn::testing {

// A physics world with a floor (top at y = 0, 20 x 20 m), the money and gem types, and a banknote template
// whose notes count themselves in `lying`, as the field's money does.
class ResourceScene : public PhysicsTest {
protected:
    static constexpr int COLLECTIBLE_LAYER = 14;
    static constexpr uint32_t COLLECTIBLE_MASK = 1u << COLLECTIBLE_LAYER;

    ResourceSo money;
    ResourceSo gem;
    IntRef lying;
    GameEvent bossDeath;
    BoolRef alive{true};

    ObjectTemplate banknote{"Banknote", [this](GameObject& root) { BuildNote(root, money, true); }};
    ObjectTemplate gemItem{"Gem", [this](GameObject& root) { BuildNote(root, gem, false); }};

    ResourceScene() {
        money.SaveKey = "Money";
        money.Value = 1;
        money.TextSpriteIndex = 0;
        gem.SaveKey = "Gem";
        gem.Value = 3;
        gem.TextSpriteIndex = 1;
        ResetWorld();
    }

    // A fresh world with its floor; notes lying side by side do not push each other, as in the game.
    void ResetWorld() {
        PhysicsSettings settings;
        settings.Layers.SetCollide(COLLECTIBLE_LAYER, COLLECTIBLE_LAYER, false);
        PhysicsTest::ResetWorld(settings);
        Floor();
    }

    // A note taken from the pool, lying collectible at `at`.
    ResourceObject& Note(Vector3 at, const ObjectTemplate* itemTemplate = nullptr) {
        Ref<ResourceObject> item = world.Pool().Spawn<ResourceObject>(itemTemplate ? *itemTemplate : banknote,
                                                                      at, Quaternion::Identity());
        return *item;
    }
    static CollectibleResource& Collectible(ResourceObject& item) {
        return *item.GetComponent<CollectibleResource>();
    }
    bool InPool(const Component& part) { return world.Pool().IsInPool(part.GetGameObject()); }

    GameObject& Owner(std::string name = "PlayerInventory") {
        GameObject& owner = Make(std::move(name));
        owner.AddComponent<PlayerInventory>();
        return owner;
    }
    // An element that has its type before it is created, as one loaded from content does.
    InventoryElement& Element(GameObject& owner, ResourceSo& type, std::string name = "Element") {
        GameObject& object = Make(std::move(name), owner);
        object.SetActive(false);
        auto& element = object.AddComponent<InventoryElement>();
        element.Data = &type;
        object.SetActive(true);
        return element;
    }

private:
    void BuildNote(GameObject& root, ResourceSo& type, bool counts) {
        root.SetLayer(COLLECTIBLE_LAYER);
        root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
        root.AddComponent<Rigidbody>().SetMass(0.1f);
        auto& item = root.AddComponent<ResourceObject>();
        item.ResourceData = &type;
        item.CheckTotalSpawnCount = counts;
        item.TotalSpawnedCount = &lying;
        item.ThrowForce = 0.4f;
        root.AddComponent<CollectibleResource>();
    }
};

}  // namespace halvorn::testing

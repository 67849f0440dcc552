/*
 * Builds a yard in which carrying and collecting workers can be run frame by frame. The fixture
 * sets up physics, navigation, shared assets and a wallet as it is constructed, and its builder
 * methods then add stations, workers and items on request. Stations and workers are assembled
 * while inactive, wired together through handles, and activated last. A worker's parts share one
 * load: the components that fill it and those that empty it hold handles to the same stack area. A
 * test places what it needs, advances time with RunUntil or Frames, and reads the result back from
 * the references it was given.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/civilians/workers/CarryWorkerAI.h"
#include "game/civilians/workers/CarryWorkerBrain.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStackGiver.h"
#include "game/civilians/workers/CarryWorkerStackTaker.h"
#include "game/civilians/workers/CollectorAIController.h"
#include "game/civilians/workers/CollectorBrain.h"
#include "game/civilians/workers/CollectorWorkerMoneyStackToInventory.h"
#include "game/civilians/workers/WorkerAnimationController.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/MoneyMagnetToStackArea.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/BulletDeliveryArea.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/EndlessPickupArea.h"
#include "tests/engine/nav/NavTestAreas.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// A walled 60 x 60 m yard on a real navigation mesh, cut across at z = 0 by a wall from the west fence
// to x = 15, so that every way between its south and its north half bends round the wall's end. South of
// the wall stands the bullet table (a solid 1 m block at TABLE, its trigger 4 x 4 around it, its gather
// anchor on its far south side, so a worker's path to it bends round the block inside the trigger);
// north of it the bullet boxes. Workers are built from code on the worker layer, which meets neither
// other workers nor items; triggers sit on the default layer.
class WorkerYard : public WorldTest {
protected:
    static constexpr int WORKER_LAYER = 20;
    static constexpr int COLLECTIBLE_LAYER = 14;
    // Layer masks carry one bit per layer, so this is bit 14, not the number 14. Colliders are
    // given the layer number; the magnet and the collector are given this mask.
    static constexpr uint32_t COLLECTIBLE_MASK = 1u << COLLECTIBLE_LAYER;
    // The fence stands at x = 30, which leaves a passage 15 m wide between it and the wall's end.
    static constexpr float WALL_END_X = 15.0f;
    static constexpr float WORKER_SPEED = 4.0f;
    static constexpr int32_t BOX_CAPACITY = 10;
    // Not a divisor of BOX_CAPACITY: an empty box takes loads of 4, 4 and then 2, so a third full
    // load does not fit whole.
    static constexpr int32_t LOAD_CAPACITY = 4;
    static constexpr float ITEM_TIME = 0.1f;
    inline static const Vector3 TABLE{-10.0f, 0.0f, -12.0f};
    inline static const Vector3 TABLE_TRIGGER{4.0f, 2.0f, 4.0f};
    // 1.5 m south of the table's centre. The block ends at z = -12.5 and the trigger at z = -14,
    // so the anchor lies a metre clear of the block and half a metre inside the trigger.
    inline static const Vector3 GATHER_ANCHOR{-10.0f, 0.0f, -13.5f};

    // These members are initialised in the order written, and the later ones depend on it: assets
    // must be bound before Speed, Resource and ItemTemplate create anything in it, and bullets and
    // money must exist before the item templates take references to them.
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world, Settings());
    NavModule& nav = world.AddModule<NavModule>(world);
    AssetDatabase& assets = world.Assets();
    UpgradableSo& speed = Speed("upgrades/WorkerSpeed");
    ResourceSo& bullets = Resource("economy/Bullet", "Bullet", 1);
    ResourceSo& money = Resource("economy/Money", "Money", 1);
    ObjectTemplate& bulletPack = ItemTemplate("items/BulletPack", bullets, false);
    ObjectTemplate& note = ItemTemplate("items/Banknote", money, true);
    // Set by MakeWallet at the end of construction. The world owns the element, so the pointer is
    // good for as long as its object lives.
    InventoryElement* wallet = nullptr;

    WorkerYard() {
        NavGeometry geometry = WalledArea(30.0f);
        // Obstacle boxes are given as centre and half extents. The wall runs from x = -30 to 15,
        // so its half length is (15 + 30) / 2 = 22.5 and its centre lies at x = 15 - 22.5 = -7.5.
        const float wallHalf = (WALL_END_X + 30.0f) / 2.0f;
        geometry.AddObstacleBox({WALL_END_X - wallHalf, 1.5f, 0.0f}, {wallHalf, 1.5f, 0.25f});
        geometry.AddObstacleBox(TABLE + Vector3{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f});
        // The wall and the table block must already be in the geometry when the scan receives it;
        // obstacles added to this local afterwards would not be part of the yard.
        Make("Scan").AddComponent<NavScan>(NavSettings{}, geometry);
        GameObject& ground = Make("Ground");
        // The floor's collider is 1 m thick, so its centre goes half a metre down to put its top
        // at y = 0, the height at which the stations stand.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({60, 1, 60});
        MakeWallet();
    }

    // Switches off three layer pairs and leaves the rest at their defaults, so workers can still
    // set off the triggers on the default layer. Items ignore each other too, which keeps packs
    // and notes lying in the same spot from pushing one another apart.
    static PhysicsSettings Settings() {
        PhysicsSettings settings;
        settings.Layers.SetCollide(WORKER_LAYER, WORKER_LAYER, false);
        settings.Layers.SetCollide(WORKER_LAYER, COLLECTIBLE_LAYER, false);
        settings.Layers.SetCollide(COLLECTIBLE_LAYER, COLLECTIBLE_LAYER, false);
        return settings;
    }

    // For objects whose components need their fields filled in before they wake. The caller adds
    // and wires the components and must then activate the object itself.
    GameObject& Inactive(std::string name, Transform* parent = nullptr) {
        GameObject& object = Make(std::move(name), parent);
        object.SetActive(false);
        return object;
    }
    static Ref<Transform> RefOf(GameObject& object) {
        return Ref<Transform>(&object.GetTransform(), object.GetHandleId());
    }
    static void AddTrigger(GameObject& object, Vector3 size) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        // Raises the box by half its height so that it stands on the object's origin: a size of 2
        // in y gives a centre at 1 and a span from 0 to 2.
        box.SetCenter({0, size.y / 2.0f, 0});
        box.SetTrigger(true);
    }
    // A column of `slots` slots under `object` with a fixed capacity.
    template <class Area>
    Area& AddStack(GameObject& object, int slots, int32_t capacity) {
        // The number of slots and the capacity are independent: Points gives the places where
        // items can sit, the provider says how many may be held. A carry worker's load, for
        // instance, has 8 slots but a default capacity of 4. Slots rise by 0.1 m, so those 8 sit
        // from y = 1.0 to 1.7, slightly behind the object's origin.
        auto& area = object.AddComponent<Area>();
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = Make(object.Name() + "Slot" + std::to_string(i), object);
            slot.GetTransform().SetLocalPosition({0, 1.0f + 0.1f * static_cast<float>(i), -0.3f});
            area.Points.push_back(RefOf(slot));
        }
        auto& provider = object.AddComponent<CapacityProviderManual>();
        provider.Capacity = capacity;
        area.CapacityProvider = provider.Handle<StackCapacityProvider>();
        return area;
    }

    // The bullet table: a pickup area that never runs out, with its gather anchor as first child unless
    // told otherwise.
    EndlessPickupArea& Table(Vector3 at = TABLE, Vector3 trigger = TABLE_TRIGGER, bool withAnchor = true,
                             std::string name = "Table") {
        // Stays inactive until the template to spawn and the anchor are in place.
        GameObject& table = Inactive(name);
        table.GetTransform().SetPosition(at);
        AddTrigger(table, trigger);
        auto& area = table.AddComponent<EndlessPickupArea>();
        area.ObjectToSpawn = &bulletPack;
        if (withAnchor) {
            // Shifts the anchor along with the table, keeping it 1.5 m to the south: a table at
            // (5, 0, -12) gets its anchor at (5, 0, -13.5). The position is a world position, so
            // it does not depend on the parent's transform.
            Make(name + "Anchor", table).GetTransform().SetPosition(GATHER_ANCHOR + (at - TABLE));
        }
        table.SetActive(true);
        return area;
    }

    // A bullet box of BOX_CAPACITY holding `filled` packs already.
    BulletDeliveryArea& Box(std::string name, Vector3 at, int filled = 0, bool active = true) {
        GameObject& box = Inactive(std::move(name));
        box.GetTransform().SetPosition(at);
        AddTrigger(box, {2, 2, 2});
        auto& area = AddStack<BulletDeliveryArea>(box, BOX_CAPACITY, BOX_CAPACITY);
        // The box is active while it is being filled, even if the caller wants it inactive; the
        // requested state is applied after the last pack. A pack the area refuses fails the test
        // at once instead of leaving a box with fewer packs than asked for.
        box.SetActive(true);
        for (int i = 0; i < filled; ++i) EXPECT_TRUE(area.AddResource(Spawn(bulletPack, at)));
        box.SetActive(active);
        return area;
    }

    // The template's builder must add a ResourceObject, as ItemTemplate does, because the spawned
    // reference is dereferenced without a check.
    ResourceObject& Spawn(const ObjectTemplate& item, Vector3 at) {
        return *world.Pool().Spawn<ResourceObject>(item, at, Quaternion::Identity()).Get();
    }

    // A worker's body: an upright capsule that walks by physics, with its seeker and its animation.
    GameObject& WorkerBody(const std::string& name, Vector3 at) {
        // Returned inactive, so that the caller can add the worker's own components and wire them
        // before anything wakes.
        GameObject& root = Inactive(name);
        root.SetLayer(WORKER_LAYER);
        root.GetTransform().SetPosition(at);
        auto& capsule = root.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        // Half the height of 1.8, which puts the capsule's foot at the object's origin.
        capsule.SetCenter({0, 0.9f, 0});
        auto& body = root.AddComponent<Rigidbody>();
        // Without gravity and with y frozen, the body stays at the height it was placed at and
        // moves in the plane alone. The frozen rotation keeps collisions from tipping the capsule
        // over.
        body.SetUseGravity(false);
        body.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_Y);
        root.AddComponent<Seeker>();
        root.AddComponent<WorkerAnimationController>();
        return root;
    }

    CarryWorkerAI& CarryWorker(Vector3 at, int32_t capacity = LOAD_CAPACITY,
                               std::string name = "CarryWorker") {
        // The taker, the giver and the worker all get handles to the one load, so what is picked
        // up at the table is the same stack that is handed over at a box. The load hangs under the
        // inactive root and therefore wakes together with the worker.
        GameObject& root = WorkerBody(name, at);
        auto& load = AddStack<CarryWorkerStackArea>(Make("Load", root), 8, capacity);
        auto& taker = root.AddComponent<CarryWorkerStackTaker>();
        taker.StackController = load.Handle<StackArea>();
        taker.ProcessingDuration = ITEM_TIME;
        auto& giver = root.AddComponent<CarryWorkerStackGiver>();
        giver.StackController = load.Handle<StackArea>();
        giver.ProcessingDuration = ITEM_TIME;
        auto& worker = root.AddComponent<CarryWorkerAI>();
        worker.AnimatorController =
            root.GetComponent<WorkerAnimationController>()->Handle<WorkerAnimationController>();
        worker.ResourceStackArea = load.Handle<CarryWorkerStackArea>();
        worker.SpeedUpgradable = &speed;
        root.SetActive(true);
        // The worker has a switch of its own besides its object's. It is turned on last, when the
        // references above are set and the object is active.
        worker.SetActive(true);
        return worker;
    }

    CollectorAIController& MoneyWorker(Vector3 at, Vector3 home, float radius = 12.0f,
                                       int32_t capacity = 15) {
        // The post is a separate object, not a child of the worker, so the place to return to
        // stays put while the worker walks. This also lets a test start the worker away from its
        // home.
        GameObject& post = Make("MoneyWorkerPost");
        post.GetTransform().SetPosition(home);
        GameObject& root = WorkerBody("MoneyWorker", at);
        auto& load = AddStack<CarryWorkerStackArea>(Make("Load", root), 15, capacity);
        auto& magnet = root.AddComponent<MoneyMagnetToStackArea>();
        magnet.ResourceData = &money;
        magnet.CollectibleResourceLayer = COLLECTIBLE_MASK;
        // Much shorter than the worker's own radius of 12 by default: the worker covers the wide
        // area, while the magnet reaches just the notes it has come close to. Both use the same
        // layer mask and the same money asset.
        magnet.Radius = 1.5f;
        magnet.CheckValue = false;
        magnet.TargetArea = load.Handle<StackArea>();
        // Works on the same load that the magnet fills, and must exist before the worker, which
        // takes a handle to it below.
        auto& transfer = root.AddComponent<CollectorWorkerMoneyStackToInventory>();
        transfer.StackController = load.Handle<StackArea>();
        transfer.ResourceData = &money;
        auto& worker = root.AddComponent<CollectorAIController>();
        worker.AnimatorController =
            root.GetComponent<WorkerAnimationController>()->Handle<WorkerAnimationController>();
        worker.SpeedUpgradable = &speed;
        worker.ResourceStackArea = load.Handle<CarryWorkerStackArea>();
        worker.ReturnToBasePos = RefOf(post);
        worker.ResourceData = &money;
        worker.CollectibleResourceLayer = COLLECTIBLE_MASK;
        worker.Radius = radius;
        worker.StackToInventory = transfer.Handle<CollectorWorkerMoneyStackToInventory>();
        root.SetActive(true);
        worker.SetActive(true);
        return worker;
    }

    // Without a template this spawns the yard's banknote; pass another one to lay down a different
    // kind of item.
    ResourceObject& Note(Vector3 at, const ObjectTemplate* kind = nullptr) {
        return Spawn(kind != nullptr ? *kind : note, at);
    }

    // The worker needs a CarryWorkerStackArea in its hierarchy, as CarryWorker and MoneyWorker
    // both give it; the lookup is not checked.
    static CarryWorkerStackArea& LoadOf(const StateManager& worker) {
        return *worker.GetGameObject().GetComponentInChildren<CarryWorkerStackArea>();
    }
    static Vector3 PositionOf(const Component& part) { return part.GetTransform().Position(); }

    // Runs until `done` holds or `seconds` of game time have passed; whether it held.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no game time,
        // and once more after the last frame, so one fulfilled by that frame still counts. With
        // zero seconds it is tested once and no frame runs. It may be called many times and should
        // not change what it observes.
        for (float t = 0.0f; t < seconds; t += FRAME) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Items lie on the collectible layer; notes can be picked up from the ground.
    ObjectTemplate& ItemTemplate(const std::string& path, ResourceSo& type, bool collectible) {
        ObjectTemplate& made = *assets.Create<ObjectTemplate>("template:" + path);
        // The builder runs later, when an instance is made, so it keeps a reference to the
        // resource asset, which must outlive the template. The save key is read right here and has
        // to be set already, as Resource does.
        made.SetBuilder(type.SaveKey, [&type, collectible](GameObject& root) {
            root.SetLayer(COLLECTIBLE_LAYER);
            root.AddComponent<BoxCollider>().SetSize({0.5f, 0.08f, 0.25f});
            root.AddComponent<Rigidbody>().SetMass(0.1f);
            auto& item = root.AddComponent<ResourceObject>();
            item.ResourceData = &type;
            item.PhysicsBodyTime = 0.1f;
            item.MoveTime = 0.2f;
            // This is what separates notes from bullet packs: both lie on the collectible layer,
            // but packs lack this component.
            if (collectible) root.AddComponent<CollectibleResource>();
        });
        return made;
    }

private:
    // Workers of both kinds point to the one track made here, so a test that changes it changes
    // the speed source of them all.
    UpgradableSo& Speed(const std::string& path) {
        UpgradableSo& track = *assets.Create<UpgradableSo>(path);
        track.ValueDetails.ManualValues = {WORKER_SPEED};
        return track;
    }
    ResourceSo& Resource(const std::string& path, const std::string& saveKey, int32_t value) {
        ResourceSo& resource = *assets.Create<ResourceSo>(path);
        resource.SaveKey = saveKey;
        resource.Value = value;
        return resource;
    }
    // The element is created under an inactive owner and given its currency first, so inventory
    // and element wake with the link to the money asset in place.
    void MakeWallet() {
        GameObject& owner = Inactive("PlayerInventory");
        owner.AddComponent<PlayerInventory>();
        GameObject& element = Make("Money", owner);
        wallet = &element.AddComponent<InventoryElement>();
        wallet->Data = &money;
        owner.SetActive(true);
    }
};

}  // namespace halvorn::testing

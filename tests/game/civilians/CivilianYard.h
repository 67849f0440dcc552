/*
 * Builds the world shared by the civilian tests (navigation mesh, ground, assets and object
 * templates) and offers helpers that place players, civilians and gem piles in it. The constructor
 * runs Build, which fills the asset pointers and gives each template a builder that captures the
 * fixture and reads its fields whenever it runs. Restart swaps the world and runs Build again, so
 * pointers a test kept from before no longer belong to the current world. A test usually makes a
 * player, spawns civilians, lets frames pass for their start-up and then moves the player with
 * Visit.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/RichTextLabel.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianBrain.h"
#include "game/civilians/CivilianCollectCollider.h"
#include "game/civilians/CivilianData.h"
#include "game/civilians/CivilianDropProcess.h"
#include "game/civilians/CivilianDropTrigger.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianPlayerChecker.h"
#include "game/civilians/CivilianTrail.h"
#include "game/civilians/MineWorkSpot.h"
#include "game/civilians/MiningAreaController.h"
#include "game/civilians/PlayerCivilianController.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/GemDeliveryArea.h"
#include "game/economy/stacks/StackGiver.h"
#include "game/framework/BoolRef.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace halvorn::testing {

// A walled 40 x 40 m yard on a navigation mesh, cut in two by a wall along z = 0 from x = -8 to 8, so that
// every walk between the south (the mine) and the north (the gem pile, the field) bends round one of its
// ends. The civilian kinds are built from code as the content builds them: a capsule body with a seeker,
// a collect trigger, a gem stack on the back with its giver, and the controller on CivilianData.
class CivilianYard : public PhysicsTest {
protected:
    static constexpr int PLAYER_LAYER = 7;
    static constexpr int CIVILIAN_LAYER = 11;
    static constexpr Vector3 AWAY{-16, 0, 16};
    static constexpr Vector3 PILE_AT{0, 0, 8};
    static constexpr float GIVE_TIME = 0.2f;

    CivilianData* data = nullptr;
    BoolRef* playerAlive = nullptr;
    ResourceSo* gems = nullptr;
    ObjectTemplate* gem = nullptr;
    // Read by the civilian builder when it runs, so a change reaches civilians built afterwards
    // and not those already standing. Restart leaves it as it is.
    int32_t gemCapacity = 3;
    ObjectTemplate* civilian = nullptr;
    ObjectTemplate* captive = nullptr;

    CivilianYard() { Build(); }

    // The yard in the current world: its navigation mesh, ground, assets and templates.
    void Build() {
        AssetDatabase& assets = world.Assets();
        world.AddModule<NavModule>(world);
        data = assets.Create<CivilianData>("civilians/Civilian");
        playerAlive = assets.Create<BoolRef>("player/IsPlayerAlive", true);
        gems = assets.Create<ResourceSo>("economy/Gem");
        // Needs `gems` to exist already, since GemTemplate writes its save key at once.
        gem = &GemTemplate();
        civilian = &CivilianTemplate("civilians/Civilian", false);
        captive = &CivilianTemplate("civilians/CivilianCaptive", true);
        Make("Scan").AddComponent<NavScan>(NavSettings{}, YardGeometry());
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    }

    // The game started again: a new world on the saves kept in `directory`.
    void Restart(const std::filesystem::path& directory) {
        ResetWorld();
        // The store goes in before Build and before a test adds its own objects, so whatever they
        // read comes from `directory`. Build then assigns all six asset and template pointers
        // anew.
        world.SetSaveStore(SaveStore::OpenInDirectory(directory));
        Build();
    }

    // Boxes here are a centre and half extents, unlike the full sizes given to the physics ground:
    // a half extent of 20 is the 40 m side. The floor's top lies at y = 0 and the walls reach from
    // 0 to 3. Build gives physics a box for the ground alone, so these walls shape paths and
    // nothing else.
    static NavGeometry YardGeometry() {
        NavGeometry geometry;
        const float half = 20.0f;
        geometry.AddWalkableBox({0, -0.5f, 0}, {half, 0.5f, half});
        // The outer walls are 0.5 m thick and lie inside the floor: centre 19.75 with half extent
        // 0.25 covers 19.5 to 20.
        geometry.AddObstacleBox({0, 1.5f, half - 0.25f}, {half, 1.5f, 0.25f});
        geometry.AddObstacleBox({0, 1.5f, -half + 0.25f}, {half, 1.5f, 0.25f});
        geometry.AddObstacleBox({half - 0.25f, 1.5f, 0}, {0.25f, 1.5f, half});
        geometry.AddObstacleBox({-half + 0.25f, 1.5f, 0}, {0.25f, 1.5f, half});
        geometry.AddObstacleBox({0, 1.5f, 0}, {8, 1.5f, 0.25f});
        return geometry;
    }

    ObjectTemplate& GemTemplate() {
        gems->SaveKey = "Gem";
        ObjectTemplate& made = *world.Assets().Create<ObjectTemplate>("template:items/Gem");
        made.SetBuilder("Gem", [this](GameObject& root) {
            root.AddComponent<BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
            root.AddComponent<Rigidbody>();
            auto& item = root.AddComponent<ResourceObject>();
            item.ResourceData = gems;
            item.PhysicsBodyTime = 0.05f;
            item.MoveTime = 0.1f;
        });
        return made;
    }

    // `slots` slots 0.1 apart under `object`, with a fixed capacity.
    template <class Area>
    Area& AddStack(GameObject& object, int slots, int32_t capacity) {
        // Points are pushed from the bottom up, at heights 0, 0.1, 0.2 and so on, as children of
        // the object, so they move with it. The number of points and the capacity are separate: a
        // stack may have 40 points and a capacity of 5.
        Area& area = object.AddComponent<Area>();
        for (int i = 0; i < slots; ++i) {
            GameObject& slot =
                world.CreateObject(object.Name() + "Slot" + std::to_string(i), &object.GetTransform());
            slot.GetTransform().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
            area.Points.push_back(Ref<Transform>(&slot.GetTransform(), slot.GetHandleId()));
        }
        auto& provider = object.AddComponent<CapacityProviderManual>();
        provider.Capacity = capacity;
        // The provider sits on the same object as the area, so the handle the area holds lives as
        // long as its owner.
        area.CapacityProvider = provider.Handle<StackCapacityProvider>();
        return area;
    }

    ObjectTemplate& CivilianTemplate(const std::string& path, bool fearOnAwake) {
        // The prefix keeps the template apart from the CivilianData asset, which Build creates
        // under the same path without it.
        ObjectTemplate& made = *world.Assets().Create<ObjectTemplate>("template:" + path);
        // `fearOnAwake` is captured by value because the parameter is gone when the builder runs
        // later; the two templates differ in nothing else but their path.
        made.SetBuilder("Civilian", [this, fearOnAwake](GameObject& root) {
            root.SetLayer(CIVILIAN_LAYER);
            auto& capsule = root.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.3f);
            capsule.SetHeight(1.6f);
            // Half the height of 1.6, so the capsule stands on y = 0 and the root's position is at
            // the feet. The player's 0.9 of 1.8 works the same way.
            capsule.SetCenter({0, 0.8f, 0});
            auto& body = root.AddComponent<Rigidbody>();
            // With gravity off and height and rotation frozen, physics neither drops nor tips the
            // body; it stays on the level where it was spawned.
            body.SetUseGravity(false);
            body.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_Y);
            auto& seeker = root.AddComponent<Seeker>();
            auto& animator = root.AddComponent<CivilianAnimator>();

            GameObject& collect = world.CreateObject("Collect", &root.GetTransform());
            auto& sphere = collect.AddComponent<SphereCollider>();
            // Wider than the body's 0.3, so the trigger is reached before the bodies meet: with
            // the player's radius of 0.4 it starts at 1 m between the two centres.
            sphere.SetRadius(0.6f);
            sphere.SetCenter({0, 0.8f, 0});
            sphere.SetTrigger(true);
            collect.AddComponent<CivilianCollectCollider>();

            GameObject& back = world.CreateObject("Gems", &root.GetTransform());
            back.GetTransform().SetLocalPosition({0, 1.0f, -0.3f});
            // A capacity of 0 still gets one point, so the list is not empty, while the capacity
            // itself stays 0 and the stack takes no gems.
            auto& stack = AddStack<CivilianGemStackArea>(back, std::max(gemCapacity, 1), gemCapacity);
            auto& reach = back.AddComponent<SphereCollider>();
            reach.SetRadius(0.5f);
            reach.SetTrigger(true);
            auto& giver = back.AddComponent<StackGiver>();
            giver.StackController = stack.Handle<StackArea>();
            giver.ProcessingDuration = GIVE_TIME;

            // Added after the parts it refers to, because their handles are needed here; the
            // checker in turn comes after the controller.
            auto& controller = root.AddComponent<CivilianAIController>();
            controller.Animator = animator.Handle<CivilianAnimator>();
            controller.GemStackArea = stack.Handle<CivilianGemStackArea>();
            controller.AISeeker = seeker.Handle<Seeker>();
            controller.ConfigData = data;
            controller.FearOnAwake = fearOnAwake;
            controller.CollectCollider = sphere.Handle<Collider>();

            auto& checker = root.AddComponent<CivilianPlayerChecker>();
            checker.AIController = controller.Handle<CivilianAIController>();
            // Goes to the component on the Collect child, while the controller above got the
            // sphere on that same child.
            checker.CollectColliderController =
                collect.GetComponent<CivilianCollectCollider>()->Handle<CivilianCollectCollider>();
            checker.IsPlayerAlive = playerAlive;
        });
        return made;
    }

    // The player: a kinematic capsule with its contact sensor and the trail, facing +z.
    GameObject& MakePlayer(Vector3 at = AWAY, int32_t maxFollowers = 10) {
        GameObject& player = world.CreateObject("Player");
        // Inactive until the follower limit is set, so nothing that runs on activation can see
        // another limit.
        player.SetActive(false);
        player.SetLayer(PLAYER_LAYER);
        player.GetTransform().SetPosition(at);
        auto& capsule = player.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        Body(player, true);
        player.AddComponent<PlayerCollider>();
        auto& trail = player.AddComponent<PlayerCivilianController>();
        trail.MaxFollowerCount = maxFollowers;
        player.SetActive(true);
        return player;
    }

    CivilianAIController& Spawn(ObjectTemplate& kind, Vector3 at, Transform* parent = nullptr) {
        // The result is dereferenced unchecked, so `kind` must be a template whose root carries a
        // CivilianAIController. The civilian is not told to start in any state here.
        return *world.Pool().Spawn<CivilianAIController>(kind, at, Quaternion::Identity(), parent).Get();
    }

    // A captive, active, initialised and cowering.
    CivilianAIController& Captive(Vector3 at) {
        // No frame runs in here, so the captive reaches Fear only after the caller lets its
        // start-up pass, as Captives does with 0.2 s.
        CivilianAIController& made = Spawn(*captive, at);
        made.SetActive(true);
        return made;
    }

    // Walks the player onto the point and lets the physics notice it.
    void Visit(GameObject& player, Vector3 at, int frames = 3) {
        // Sets the position directly, with nothing in between, and leaves the player there. To
        // touch the same civilian again, visit another place first so that the contact ends.
        player.GetTransform().SetPosition(at);
        Frames(frames);
    }

    GemDeliveryArea& GemPile(int32_t capacity, Vector3 at = PILE_AT) {
        GameObject& pile = world.CreateObject("GemPile");
        pile.SetActive(false);
        pile.GetTransform().SetPosition(at);
        auto& box = pile.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
        // 40 points whatever the capacity, the highest at 39 * 0.1 = 3.9 m above the pile's
        // position.
        auto& area = AddStack<GemDeliveryArea>(pile, 40, capacity);
        pile.SetActive(true);
        return area;
    }

    static CivilianTrail& TrailOf(World& in) { return CivilianTrail::Of(in); }
    static CivilianBrain& BrainOf(const CivilianAIController& c) { return *c.Brain(); }
    // This and StackOf dereference what they find, so they suit civilians built by
    // CivilianTemplate, which have both children.
    static CivilianCollectCollider& CollectOf(const CivilianAIController& c) {
        return *c.GetGameObject().GetComponentInChildren<CivilianCollectCollider>(true);
    }
    static CivilianGemStackArea& StackOf(const CivilianAIController& c) {
        return *c.GetGameObject().GetComponentInChildren<CivilianGemStackArea>(true);
    }
    // Drops the height, so distances between flattened points are measured along the ground.
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
};

}  // namespace halvorn::testing

/*
 * Provides the world that the player health tests share: recording services, shared assets and a
 * player with body, ragdoll and health component. Members initialise in declaration order, and
 * several take handles to earlier ones, so the order of the fields is part of the setup. The
 * constructor then sets the remote multiplier, subscribes to the close event, activates the player
 * and runs one frame. Tests therefore start with a live player at full health and a close counter
 * of zero.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/HapticDevice.h"
#include "engine/services/ServiceSlot.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/player/PlayerHealth.h"
#include "game/player/RagdollController.h"
#include "game/services/RemoteManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// A player standing in the base with a two-part ragdoll (hips and head, kinematic and collider-less
// while it is animated), the health upgrade worth 150 at level 1 and 10 more per level, and the remote
// health multiplier at 1.2: a maximum of 180.
class PlayerHealthScene : public WorldTest {
protected:
    static constexpr float QUARTER = 0.25f;  // a frame length that sums to whole seconds exactly

    RecordingAnalyticsSink analytics;
    // Each service guard is declared after its recorder, so it is destroyed first and the recorder
    // outlives its registration.
    ScopedService<AnalyticsSink> useAnalytics{analytics};
    RecordingHapticDevice haptics;
    ScopedService<HapticDevice> useHaptics{haptics};
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> useAudio{audio};

    // Added before the player's colliders and bodies are created further down.
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    AssetDatabase& assets = world.Assets();
    UpgradableSo& upgrade = HealthUpgrade();
    BoolRef& isOutSide = *assets.Create<BoolRef>("player/IsOutSide", false);
    // Starts switched on deliberately: a test can then see that the player is mortal although the
    // cheat was left on.
    BoolRef& immortalCheat = *assets.Create<BoolRef>("cheats/PlayerImmortal", true);
    IntRef& baseLevel = *assets.Create<IntRef>("base/CurrentBaseLevel", 3);
    GameEvent& closeHealthBar = *assets.Create<GameEvent>("events/CloseHealthBar");
    int closeRaises = 0;

    // Wired while inactive, as a loaded scene is, so that the first enable sees every field.
    GameObject& player = Inactive(Make("Player"));
    CapsuleCollider& mainCollider = player.AddComponent<CapsuleCollider>();
    Rigidbody& mainBody = player.AddComponent<Rigidbody>();
    Animator& animator = player.AddComponent<Animator>();
    Rigidbody& hips = RagdollPart("Hips", {0, 1, 0});
    Rigidbody& head = RagdollPart("Head", {0, 1.7f, 0});
    // Needs mainCollider, hips and head, and the health component in turn needs the ragdoll, so
    // these declarations cannot be reordered.
    RagdollController& ragdoll = AddRagdoll();
    PlayerHealth& health = AddHealth();

    PlayerHealthScene() {
        // Set before activation so that the first maximum is already 150 x 1.2 = 180.
        RemoteManager::Of(world).PlayerHealthMultiplier = 1.2f;
        closeHealthBar.OnEventRaised.Subscribe([this] { ++closeRaises; });
        player.SetActive(true);
        Frames(1);
        closeRaises = 0;  // the first enable fills the health inside the base, which closes the bar
    }

    // A health of exactly `value`, by a hit.
    void HurtTo(float value) {
        health.GiveDamage(health.CurrentHealth() - value, {}, {0, 0, 1}, 1.0f, DamageType::None);
    }

    static GameObject& Inactive(GameObject& object) {
        object.SetActive(false);
        return object;
    }

private:
    // Linear growth: 150, then 160, then 170 for the next levels, which the multiplier of 1.2
    // turns into 180, 192 and 204.
    UpgradableSo& HealthUpgrade() {
        UpgradableSo& made = *assets.Create<UpgradableSo>("upgrades/PlayerHealth");
        made.UniqueSaveKey = "PlayerHealth";
        made.ValueDetails.UseType = IncrementType::Linear;
        made.ValueDetails.BaseValueLinear = 150.0;
        made.ValueDetails.IncrementLinear = 10.0;
        return made;
    }
    Rigidbody& RagdollPart(std::string name, Vector3 at) {
        GameObject& part = Make(std::move(name), player);
        part.GetTransform().SetPosition(at);
        // The collider is off and the body kinematic, which is the animated state; the death test
        // checks that the head's are switched over.
        part.AddComponent<BoxCollider>().SetEnabled(false);
        Rigidbody& body = part.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        return body;
    }
    RagdollController& AddRagdoll() {
        RagdollController& added = player.AddComponent<RagdollController>();
        added.HaveMainCollider = true;
        added.MainCollider = mainCollider.Handle<Collider>();
        // Each entry ties a body to the collider on the same object and to its bone name, so a
        // push meant for the head can find the right body.
        for (auto [body, bone] : {std::pair{&hips, RagdollController::BoneName::Hips},
                                  std::pair{&head, RagdollController::BoneName::Head}}) {
            added.Parts.push_back({body->Handle<Rigidbody>(),
                                   body->GetGameObject().GetComponent<BoxCollider>()->Handle<Collider>(),
                                   bone});
        }
        return added;
    }
    PlayerHealth& AddHealth() {
        PlayerHealth& added = player.AddComponent<PlayerHealth>();
        added.Ragdoll = ragdoll.Handle<RagdollController>();
        added.OnDeadForceMultiplier = 3.0f;
        // One step of 5 per second: from 170 the health reaches 175 after one second and 180 after
        // two.
        added.IncreaseHealthTime = 1.0f;
        added.IncreaseHealthValue = 5.0f;
        added.CloseHealthBar = &closeHealthBar;
        added.IsOutSide = &isOutSide;
        added.CurrentBaseLevel = &baseLevel;
        added.HealthUpgrade = &upgrade;
        added.PlayerImmortalCheatRef = &immortalCheat;
        return added;
    }
};

}  // namespace halvorn::testing

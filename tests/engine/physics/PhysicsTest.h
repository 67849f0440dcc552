/*
 * Gives the physics tests a world with physics, short builders for objects and a record of
 * contacts. Box and Sphere place an object with a collider, Body adds a rigid body to it, and
 * Listen attaches a ContactJournal that appends to the fixture's journal until Take empties it.
 * Floor and Wall exist only once a test calls them. ResetWorld replaces the world, so references
 * obtained before it must not be used afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// Writes every contact hook it receives into a shared journal as "<receiver> enter|exit|hit <other>".
class ContactJournal : public Component {
public:
    explicit ContactJournal(std::vector<std::string>& journal) : _journal(&journal) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("hit", *collision.Other);
        // Keeps a copy, since tests read it after the callback has returned; a later hit
        // overwrites it.
        LastCollision = collision;
    }
    Collision LastCollision;

private:
    void Write(const char* what, Collider& other) {
        _journal->push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
    std::vector<std::string>* _journal;
};

// A world with physics and a 20 x 20 m floor whose top is at y = 0, walled on the +x side at x = 3.
class PhysicsTest : public WorldTest {
protected:
    std::vector<std::string> journal;

    PhysicsWorld& Physics() { return *_physics; }
    // A fresh world with physics, for tables of cases run one after another.
    void ResetWorld(PhysicsSettings settings = {}) {
        _world.emplace();
        _physics = &world.AddModule<PhysicsWorld>(world, settings);
        // Cleared last, so that lines written up to the end of the old world do not reach the next
        // case.
        journal.clear();
    }

    // The position is the box's centre and the size its full edge lengths. Tests that parent the
    // object do so afterwards, so both are given in world terms.
    GameObject& Box(std::string name, Vector3 position, Vector3 size, bool trigger = false) {
        GameObject& object = Make(std::move(name));
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }
    GameObject& Sphere(std::string name, Vector3 position, float radius, bool trigger = false) {
        GameObject& object = Make(std::move(name));
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return object;
    }
    static Rigidbody& Body(GameObject& object, bool kinematic = false) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        return body;
    }
    ContactJournal& Listen(GameObject& object) { return object.AddComponent<ContactJournal>(journal); }

    GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
    GameObject& Wall() { return Box("Wall", {3.5f, 1, 0}, {1, 2, 20}); }

    // The journal since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping empties the journal in place, so listeners that hold its address keep writing
        // to the same one.
        taken.swap(journal);
        return taken;
    }

private:
    // The base class is constructed before this initializer runs, so its world is ready to take
    // the module.
    PhysicsWorld* _physics = &world.AddModule<PhysicsWorld>(world);
};

using Lines = std::vector<std::string>;

// Compares the length of the difference, bound included, so a tolerance of 0 demands equal
// vectors. A NaN component fails the comparison and with it the check.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    if ((actual - expected).Length() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace halvorn::testing

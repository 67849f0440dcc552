/*
 * Tells the ICollidable on whatever the player enters or bumps into, once at the start of the
 * contact.
 */
#include "game/contact/PlayerCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/contact/ICollidable.h"

namespace halvorn {

namespace {

// Calls a single ICollidable, the one the lookup returns; objects without one are ignored.
void Touch(const GameObject& object) {
    if (ICollidable* touched = object.GetComponent<ICollidable>()) touched->OnCollide();
}

}  // namespace

void PlayerCollider::OnTriggerEnter(Collider& other) {
    Touch(other.GetGameObject());
}

void PlayerCollider::OnCollisionEnter(const Collision& collision) {
    if (collision.Other != nullptr) Touch(collision.Other->GetGameObject());
}

void PlayerCollider::Reflect(TypeBuilder<PlayerCollider>&) {}

}  // namespace halvorn

#include "game/civilians/GemFromPool.h"

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void GiveGemFromPool(const ObjectTemplate* gem, const Transform& at, Transform& parent, StackArea& stack) {
    GameObject& owner = parent.GetGameObject();
    if (gem == nullptr) {
        EditorDebug::LogWarning("No gem template to give", &owner);
        return;
    }
    ObjectPool& pool = owner.GetWorld().Pool();
    GameObject* spawned = pool.Spawn(*gem, at.Position(), Quaternion::Identity(), &parent).Get();
    if (spawned == nullptr) return;
    ResourceObject* item = spawned->GetComponent<ResourceObject>();
    if (item == nullptr || !stack.AddResource(*item)) {
        if (item == nullptr)
            EditorDebug::LogWarning(gem->Path() + " is not an item (no ResourceObject)", &owner);
        pool.Return(*spawned);
    }
}

}  // namespace halvorn

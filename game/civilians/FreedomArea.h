#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class BaseLevelProvider;
class ObjectTemplate;

// The square where free civilians wander. It brings back its saved number of them when it starts.
class FreedomArea : public Component, public LiveListed<FreedomArea> {
public:
    static constexpr int32_t MAX_COUNT = 100;

    // Extent along X and Z.
    Vector2 AreaSize{8.0f, 4.0f};
    bool DebugMode = false;
    const ObjectTemplate* CivilianTemplate = nullptr;
    std::string SaveKey;

    static void Reflect(TypeBuilder<FreedomArea>& builder);

    void OnStart() override;
    void OnDisable() override;

    // On the ground inside the area.
    Vector3 GetRandomPointOnArea() const;
    // The number of the base the area belongs to; 0 when it finds none.
    int32_t FreedomAreaBaseLevel() const;
    int32_t FreedomCivilianCount() const { return _freedomCivilianCount; }

private:
    int32_t _freedomCivilianCount = 0;
    // Saved back only when it changed, so that a stale copy never overwrites another writer of the key.
    int32_t _loadedCount = 0;
    Ref<BaseLevelProvider> _baseLevelProvider;
};

}  // namespace halvorn

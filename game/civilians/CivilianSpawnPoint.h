#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ObjectTemplate;

// A place in the field where a captive waits. Once its captive has been freed (and so has left it), a
// new one appears after the point's spawn time. At a base already passed it makes one civilian at most,
// a free one.
class CivilianSpawnPoint : public Component {
public:
    static constexpr float SPREAD = 2.0f;

    ResponseList OnCivilianSpawned;
    bool IsPassedThisBase = false;
    bool SpawnCivilianOnAwake = false;

    static void Reflect(TypeBuilder<CivilianSpawnPoint>& builder);

    void OnUpdate() override;

    void ActivateSpawnPoint(bool active);
    // Frees nobody: the captives already standing at the base stay captive.
    void PassedBase(bool passed) { IsPassedThisBase = passed; }
    void InitializedSpawnPoint(float spawnTime, const ObjectTemplate* civilian);
    void SpawnCivilian();
    bool IsSpawnPointEmpty() const;
    bool IsSpawnPointActive() const { return _isSpawnPointActive; }
    float SpawnTime() const { return _spawnTime; }

private:
    float _elapsedTime = 0.0f;
    bool _isSpawnPointActive = false;
    float _spawnTime = 0.0f;
    const ObjectTemplate* _civilian = nullptr;
    bool _isCivilianSpawned = false;
};

}  // namespace halvorn

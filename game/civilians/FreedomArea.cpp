#include "game/civilians/FreedomArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/SavedCount.h"
#include "game/framework/BaseLevelProvider.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void FreedomArea::Reflect(TypeBuilder<FreedomArea>& builder) {
    builder.Field("AreaSize", &FreedomArea::AreaSize)
        .Field("DebugMode", &FreedomArea::DebugMode)
        .Field("CivilianTemplate", &FreedomArea::CivilianTemplate)
        .Field("SaveKey", &FreedomArea::SaveKey);
}

void FreedomArea::OnStart() {
    World& world = GetWorld();
    _freedomCivilianCount = ReadSavedCount(world.Save(), SaveKey, MAX_COUNT, GetGameObject());
    _loadedCount = _freedomCivilianCount;
    if (_freedomCivilianCount > 0 && CivilianTemplate == nullptr)
        EditorDebug::LogError("A freedom area with saved civilians needs its CivilianTemplate",
                              &GetGameObject());
    for (int32_t i = 0; i < _freedomCivilianCount && CivilianTemplate != nullptr; ++i) {
        CivilianAIController* civilian =
            world.Pool()
                .Spawn<CivilianAIController>(*CivilianTemplate, GetRandomPointOnArea(),
                                             Quaternion::Identity(), &GetTransform())
                .Get();
        if (civilian == nullptr) break;
        civilian->SetStartState(CivilianStates::Freedom);
        civilian->SetActive(true);
    }
    if (_baseLevelProvider.Get() == nullptr) {
        if (auto* provider = GetGameObject().GetComponentInParent<BaseLevelProvider>())
            _baseLevelProvider = provider->Handle<BaseLevelProvider>();
    }
}

void FreedomArea::OnDisable() {
    if (_freedomCivilianCount != _loadedCount) GetWorld().Save().SetInt(SaveKey, _freedomCivilianCount);
}

Vector3 FreedomArea::GetRandomPointOnArea() const {
    Random& random = GetWorld().GetRandom();
    const Vector3 centre = GetTransform().Position();
    const float x = random.Range(centre.x - AreaSize.x / 2.0f, centre.x + AreaSize.x / 2.0f);
    const float z = random.Range(centre.z - AreaSize.y / 2.0f, centre.z + AreaSize.y / 2.0f);
    return {x, 0.0f, z};
}

int32_t FreedomArea::FreedomAreaBaseLevel() const {
    const BaseLevelProvider* provider = _baseLevelProvider.Get();
    return provider != nullptr ? provider->BaseLevel : 0;
}

}  // namespace halvorn

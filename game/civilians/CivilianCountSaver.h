#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A saved count of civilians for content to keep, through the operations its events call.
class CivilianCountSaver : public Component {
public:
    static constexpr int32_t MAX_COUNT = 100;

    int32_t CivilianCount = 0;
    int32_t CountLimit = 0;
    std::string SaveKey;

    static void Reflect(TypeBuilder<CivilianCountSaver>& builder);

    void OnCreate() override;

    void AddCivilian();
    // Not saved until the next Save or AddCivilian.
    void RemoveCivilian();
    void Save();
    // Deletes the key and saves nothing more.
    void DeleteSave();
    int32_t GetCivilianCount() const { return CivilianCount; }
    int32_t GetCountLimit() const { return CountLimit; }

private:
    bool _isDontSave = false;
};

}  // namespace halvorn

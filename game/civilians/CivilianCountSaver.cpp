/*
 * Keeps a civilian count under a save key and lets content events change it. The count is read
 * once on creation; adding writes it at once, while removing changes the value in memory alone.
 * Deleting the save also turns later writes into no-ops for as long as this component lives.
 */
#include "game/civilians/CivilianCountSaver.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/civilians/SavedCount.h"

namespace halvorn {

void CivilianCountSaver::Reflect(TypeBuilder<CivilianCountSaver>& builder) {
    builder.Field("CountLimit", &CivilianCountSaver::CountLimit)
        .Field("SaveKey", &CivilianCountSaver::SaveKey)
        .Operation("AddCivilian", &CivilianCountSaver::AddCivilian)
        .Operation("RemoveCivilian", &CivilianCountSaver::RemoveCivilian)
        .Operation("Save", &CivilianCountSaver::Save)
        .Operation("DeleteSave", &CivilianCountSaver::DeleteSave);
}

void CivilianCountSaver::OnCreate() {
    CivilianCount = ReadSavedCount(GetWorld().Save(), SaveKey, MAX_COUNT, GetGameObject());
}

void CivilianCountSaver::AddCivilian() {
    CivilianCount = Mathf::SaturatingAdd(CivilianCount, 1);
    Save();
}

void CivilianCountSaver::RemoveCivilian() {
    CivilianCount = Mathf::SaturatingAdd(CivilianCount, -1);
}

void CivilianCountSaver::Save() {
    if (!_isDontSave) GetWorld().Save().SetInt(SaveKey, CivilianCount);
}

void CivilianCountSaver::DeleteSave() {
    if (GetWorld().Save().HasKey(SaveKey)) GetWorld().Save().DeleteKey(SaveKey);
    // Without this flag the next AddCivilian would write the deleted key back.
    _isDontSave = true;
}

}  // namespace halvorn

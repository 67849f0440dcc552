/*
 * Looks up layers and scenes in the settings, answering an unknown name or an index out of range
 * with an empty result or false.
 */
#include "engine/content/ProjectSettings.h"

namespace halvorn {

std::optional<int> ProjectSettings::FindLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return std::nullopt;
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (LayerNames[layer] == name) return layer;
    }
    return std::nullopt;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) return false;
    return ((LayerCollisions[a] >> b) & 1u) != 0;
}

std::string_view ProjectSettings::SceneFile(int buildIndex) const {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= Scenes.size()) return {};
    return Scenes[buildIndex];
}

}  // namespace halvorn

/*
 * Turns the project's layer collision table into physics settings.
 */
#include "engine/assets/ProjectPhysicsSettings.h"

namespace halvorn {

PhysicsSettings PhysicsSettingsOf(const ProjectSettings& project) {
    PhysicsSettings settings;
    for (int a = 0; a < ProjectSettings::LAYER_COUNT; ++a) {
        // Starting at a visits an unordered pair once: (2, 5) but not (5, 2), and also (2, 2), a
        // layer against itself.
        for (int b = a; b < ProjectSettings::LAYER_COUNT; ++b) {
            settings.Layers.SetCollide(a, b, project.LayersCollide(a, b));
        }
    }
    return settings;
}

}  // namespace halvorn

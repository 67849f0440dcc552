#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/content/ProjectSettings.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"
#include "tests/engine/assets/ContentTestTypes.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// A world with the game's types and the test types registered, and a few named layers. Content goes in
// as JSON text; what went wrong is in `report`.
class ContentTest : public WorldTest {
protected:
    TypeRegistry registry;
    ProjectSettings settings;
    ContentReport report;

    ContentTest() {
        RegisterGameTypes(registry);
        RegisterTestTypes(registry);
        settings.LayerNames[0] = "Default";
        settings.LayerNames[8] = "Player";
        settings.LayerNames[9] = "Enemy";
        Calls().clear();
    }

    void Library(std::vector<ContentFile> files) {
        ContentLoader(world, registry, &settings).LoadLibrary(files, report);
    }

    // Loads and activates a scene of the given objects (a JSON list).
    std::vector<GameObject*> Scene(const std::string& objects, std::string file = "scenes/Test.json") {
        return ContentLoader(world, registry, &settings)
            .LoadScene(ContentFile{std::move(file), "{\"objects\": " + objects + "}"}, report);
    }

    // The object at a path of names from the scene root ("Base/Gate/Arm"), active or not.
    GameObject* At(std::string_view path) const {
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : world.RootObjects()) {
            if (root->Name() != first) continue;
            Transform* node = &root->GetTransform();
            while (node && slash != std::string_view::npos) {
                path.remove_prefix(slash + 1);
                slash = path.find('/');
                node = node->Find(path.substr(0, slash));
            }
            if (node) return &node->GetGameObject();
        }
        return nullptr;
    }

    template <class T>
    T* Get(std::string_view path) const {
        GameObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace halvorn::testing

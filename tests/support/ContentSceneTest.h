#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/content/ContentReport.h"
#include "engine/core/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {

// An operation that response lists and animation events call by name, with the type of its argument.
struct BindableOperation {
    const char* Name;
    std::string_view ParameterType = "";  // empty: called without an argument
};

struct ComponentOperations {
    const char* Type;
    std::vector<BindableOperation> Operations;
};

using TypeOperations = std::vector<ComponentOperations>;

// Each type is registered as a component that content can add, and binds these operations with these
// argument types. Fatal on a missing type or operation, so that a caller wrapping it in
// ASSERT_NO_FATAL_FAILURE may look further into those types.
void ExpectConcreteComponents(const TypeRegistry& registry, const TypeOperations& types);
// The same for the bases that content refers to but never adds.
void ExpectAbstractComponents(const TypeRegistry& registry, const TypeOperations& types);

// A world that reads its content the way the game does: the derived fixture registers its types and
// loads its library, each test then loads the scene it is about.
class ContentSceneTest : public WorldTest {
protected:
    TypeRegistry registry;
    ContentReport report;

    explicit ContentSceneTest(std::string scenePath) : _scenePath(std::move(scenePath)) {}

    // Problems go to the report, which the next Load checks along with the scene's own.
    void LoadLibrary(const std::vector<ContentFile>& files) {
        ContentLoader(world, registry).LoadLibrary(files, report);
    }

    // The objects array of a scene file, as JSON text.
    void Load(const std::string& objects);

    template <class T>
    T* Asset(std::string_view path) {
        return world.Assets().Find<T>(path);
    }
    template <class T>
    T* Find(std::string_view objectName) {
        GameObject* object = world.FindObject(objectName);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

private:
    std::string _scenePath;
};

}  // namespace halvorn::testing

#pragma once

#if HALVORN_DEV_FEATURES

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace halvorn {

class AssetDatabase;
class Component;
class TypeRegistry;
struct ProjectSettings;

// One reflected operation of a component, as the inspector offers it.
struct OperationView {
    std::string Name;
    std::string ParameterType;  // as the registry names it; empty for an operation without argument
};

// Lists and calls a component's reflected operations: the same ones, checked the same way, that a
// response list in content calls. An argument is typed as a content file would hold it ("true", "0.5",
// "Blink", "{\"Count\": 2}"); one the operation refuses calls nothing and comes back as the reason.
class OperationCaller {
public:
    OperationCaller(const TypeRegistry& registry, AssetDatabase& assets,
                    const ProjectSettings* settings = nullptr);

    // In the order the type lists them; empty for a component of an unregistered type.
    std::vector<OperationView> Operations(const Component& component) const;
    // `argument` is ignored by an operation without one. A component gone since it was listed is not
    // called.
    Status Call(const Ref<Component>& component, std::string_view operation, std::string_view argument);

private:
    const TypeRegistry* _registry;
    AssetDatabase* _assets;
    const ProjectSettings* _settings;
};

}  // namespace halvorn

#endif

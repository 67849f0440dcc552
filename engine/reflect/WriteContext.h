#pragma once

#include <functional>
#include <string>

namespace halvorn {

class GameObject;
class TypeRegistry;
struct ProjectSettings;

// What writing a value back as content needs besides the value: the registry (enum member names, record
// fields), the project settings (layer names) and the content ids of scene objects where the caller
// knows them. Objects keep no content id at run time, so without `objectIds` a reference to one is
// written as a readable placeholder that no read takes for a reference.
class WriteContext {
public:
    // The content id of an object, or empty text when none is known.
    using ObjectIds = std::function<std::string(const GameObject&)>;

    explicit WriteContext(const TypeRegistry& registry, const ProjectSettings* settings = nullptr,
                          ObjectIds objectIds = {})
        : _registry(&registry), _settings(settings), _objectIds(std::move(objectIds)) {}

    const TypeRegistry& Registry() const { return *_registry; }
    const ProjectSettings* Settings() const { return _settings; }
    std::string IdOf(const GameObject& object) const {
        return _objectIds ? _objectIds(object) : std::string();
    }

private:
    const TypeRegistry* _registry;
    const ProjectSettings* _settings;
    ObjectIds _objectIds;
};

}  // namespace halvorn

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/DataAsset.h"

namespace halvorn {

class GameObject;

// An authored object tree from which the world instantiates and the pool makes instances. The world
// makes the root object, named exactly as the template (names are data), and the builder fills it with
// components and children while it is still outside every scene, so no hook runs until it is placed.
class ObjectTemplate : public DataAsset {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string rootName, Builder builder)
        : _rootName(std::move(rootName)), _builder(std::move(builder)) {}

    const std::string& RootName() const { return _rootName.empty() ? Path() : _rootName; }
    void SetBuilder(std::string rootName, Builder builder) {
        _rootName = std::move(rootName);
        _builder = std::move(builder);
    }
    void Build(GameObject& root) const {
        if (_builder) _builder(root);
    }

private:
    std::string _rootName;
    Builder _builder;
};

}  // namespace halvorn

#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSettings.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The scene's walkable mesh. It is built once, when this component is created, and never again:
// obstacles that come and go later are the agents' own business. The build is logged step by step.
class NavScan : public Component {
public:
    NavSettings Settings;

    NavScan() = default;
    explicit NavScan(NavSettings settings) : Settings(settings) {}
    // Builds from this geometry instead of the scene's colliders (tools, tests).
    NavScan(NavSettings settings, NavGeometry geometry)
        : Settings(settings), _geometry(std::move(geometry)) {}

    void OnCreate() override;

    // None when the build failed (the reason is in the development log).
    NavMesh* Mesh() const { return _mesh.get(); }

    static void Reflect(TypeBuilder<NavScan>& builder);

private:
    std::optional<NavGeometry> _geometry;
    std::unique_ptr<NavMesh> _mesh;
};

}  // namespace halvorn

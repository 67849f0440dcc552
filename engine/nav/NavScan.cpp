/*
 * Gathers the geometry, builds the mesh and registers the component with the world's NavModule,
 * all inside OnCreate. Registration happens even after a failed build; Mesh() then stays null and
 * NavModule answers requests with an error.
 */
#include "engine/nav/NavScan.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void NavScan::OnCreate() {
    const std::string& name = GetGameObject().Name();
    const NavGeometry geometry = _geometry ? std::move(*_geometry) : CollectNavGeometry(GetWorld());
    // Moving out of an optional leaves it engaged, so this reset is what drops the used-up
    // geometry.
    _geometry.reset();
    Result<std::unique_ptr<NavMesh>> built = BuildNavMesh(geometry, Settings, name);
    if (built)
        _mesh = std::move(built).value();
    else
        Log::Error("NavScan: " + built.error(), name);

    if (NavModule* module = NavModule::Of(GetWorld()))
        module->SetScan(*this);
    else
        Log::Error("NavScan: this world has no NavModule, so no seeker can use this mesh", name);
}

void NavScan::Reflect(TypeBuilder<NavScan>& builder) {
    builder.Field("Settings", &NavScan::Settings);
}

}  // namespace halvorn

/*
 * Exposes the navmesh settings to reflection by name. Each name is a string of its own, so
 * renaming a C++ member does not change the name that reflection sees.
 */
#include "engine/nav/NavSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void NavSettings::Reflect(TypeBuilder<NavSettings>& builder) {
    builder.Field("AgentRadius", &NavSettings::AgentRadius)
        .Field("AgentHeight", &NavSettings::AgentHeight)
        .Field("MaxClimb", &NavSettings::MaxClimb)
        .Field("MaxSlopeDegrees", &NavSettings::MaxSlopeDegrees)
        .Field("CellSize", &NavSettings::CellSize)
        .Field("CellHeight", &NavSettings::CellHeight)
        .Field("SnapDistance", &NavSettings::SnapDistance);
}

}  // namespace halvorn

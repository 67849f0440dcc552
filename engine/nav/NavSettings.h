#pragma once

namespace halvorn {

template <class T>
class TypeBuilder;

// How the walkable mesh is built and queried. The defaults fit human-sized agents on a base of about
// 120 x 120 m: a 0.3 m grid keeps gaps between turrets open while the build stays well under half a
// second.
struct NavSettings {
    float AgentRadius = 0.5f;  // metres kept clear of obstacles and edges
    float AgentHeight = 2.0f;  // free height an agent needs above the floor
    float MaxClimb = 0.4f;     // the highest step an agent walks up or down
    // Slopes much steeper than atan(MaxClimb / (2 CellSize)), 34 degrees by default, read as ledges
    // to the grid whatever this says.
    float MaxSlopeDegrees = 30.0f;
    float CellSize = 0.3f;    // grid cell across
    float CellHeight = 0.2f;  // grid cell up
    // How far a request's ends may lie from the walkable surface, sideways and up or down. Targets such
    // as a turret's enemy point sit inside the cleared ring around an obstacle.
    float SnapDistance = 2.0f;

    static void Reflect(TypeBuilder<NavSettings>& builder);
};

}  // namespace halvorn

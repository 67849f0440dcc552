#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/nav/NavSettings.h"
#include "engine/nav/WalkableSurface.h"

namespace halvorn {

// A built walkable mesh and the path query over it. Game code asks a Seeker; this direct query is for
// the seekers' delivery, tools and tests. One thread.
class NavMesh {
public:
    // Takes ownership of Detour tile data (made with dtCreateNavMeshData), also when it fails. `ground`
    // is what the mesh was built from.
    static Result<std::unique_ptr<NavMesh>> FromTileData(unsigned char* data, int size,
                                                         const NavSettings& settings, WalkableSurface ground);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The corners of the shortest way from `from` to `to`, both ends included and snapped onto the mesh
    // (within the settings' SnapDistance), each on the walkable surface. An end off the mesh, or a way that
    // cannot reach the end, is an error: half a way would leave an agent stuck against a wall.
    Result<std::vector<Vector3>> FindPath(Vector3 from, Vector3 to);

    int PolygonCount() const;

private:
    struct Detour;
    NavMesh(std::unique_ptr<Detour> detour, WalkableSurface ground, float groundReach);

    std::unique_ptr<Detour> _detour;
    // The mesh floats up to a cell above the floor, since the grid rounds every height up to the top of
    // a cell, and its height detail cuts corners across steps. Agents that measure the straight distance
    // to a path corner would circle one that floats, so corners are put on the surfaces themselves.
    WalkableSurface _ground;
    float _groundReach;
};

}  // namespace halvorn

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/nav/NavSettings.h"

namespace halvorn {

// A built walkable mesh and the path query over it. Game code asks a Seeker; this direct query is for
// the seekers' delivery, tools and tests. One thread.
class NavMesh {
public:
    // Takes ownership of Detour tile data (made with dtCreateNavMeshData), also when it fails.
    static Result<std::unique_ptr<NavMesh>> FromTileData(unsigned char* data, int size,
                                                         const NavSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The corners of the shortest way from `from` to `to`, both ends included and snapped onto the mesh
    // (within the settings' SnapDistance), each on the walkable surface. An end off the mesh, or a way that
    // cannot reach the end, is an error: half a way would leave an agent stuck against a wall.
    Result<std::vector<Vector3>> FindPath(Vector3 from, Vector3 to);

    int PolygonCount() const;

    // Moves every vertex of the mesh, and of its height detail, to the height `ground` gives for it,
    // where it gives one. For the builder, once, before any query.
    void SettleVertices(const std::function<std::optional<float>(Vector3 vertex)>& ground);

private:
    struct Detour;
    explicit NavMesh(std::unique_ptr<Detour> detour);

    std::unique_ptr<Detour> _detour;
};

}  // namespace halvorn

#pragma once

#if HALVORN_DEV_FEATURES

#include <vector>

namespace halvorn {

class GameObject;
class World;

struct SceneTreeRow {
    GameObject* Object = nullptr;  // valid until the world next changes its objects
    int Depth = 0;                 // 0 for a root
    bool HasChildren = false;
};

// Every object of the world in hierarchy order (roots in scene order, each tree depth first), as the
// inspector lists them. Objects being destroyed are left out; inactive ones are kept, since switching
// them back on is one of the things the list is for.
std::vector<SceneTreeRow> ListSceneTree(const World& world);

}  // namespace halvorn

#endif

#include "engine/scene/LiveObjects.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

uint8_t LiveObjects::ListOf(const void* key) {
    if (key == nullptr) return 0;
    for (size_t i = 0; i < _lists.size(); ++i) {
        if (_lists[i].Key == key) return static_cast<uint8_t>(i + 1);
    }
    if (_lists.size() == MAX_LISTS) {
        Log::Error("A world keeps live lists for at most " + std::to_string(MAX_LISTS) +
                   " component types; this one is not listed");
        return 0;
    }
    _lists.push_back(List{key, {}});
    return static_cast<uint8_t>(_lists.size());
}

void LiveObjects::Enter(Component& component) {
    std::vector<Component*>& members = _lists[component._liveList - 1].Members;
    component._liveIndex = static_cast<uint32_t>(members.size());
    members.push_back(&component);
}

void LiveObjects::Leave(Component& component) {
    std::vector<Component*>& members = _lists[component._liveList - 1].Members;
    Component* last = members.back();
    members[component._liveIndex] = last;
    last->_liveIndex = component._liveIndex;
    members.pop_back();
}

const LiveObjects::List* LiveObjects::Find(const void* key) const {
    for (const List& list : _lists) {
        if (list.Key == key) return &list;
    }
    return nullptr;
}

// Where a component stands in a scene search, as words: its root's place among the roots, one past its
// node's place among its siblings on each level down, then 0 and its place on its object. A node's own
// components sort before its children's trees (the 0) and those in sibling order: depth-first pre-order.
void LiveObjects::AppendScenePath(const Component& component) const {
    const size_t start = _paths.size();
    const GameObject& object = *component._object;
    const auto& onObject = object._components;
    const auto mine = std::find_if(onObject.begin(), onObject.end(),
                                   [&component](const auto& owned) { return owned.get() == &component; });
    _paths.push_back(static_cast<uint32_t>(mine - onObject.begin()));
    _paths.push_back(0);
    const Transform* node = &object.GetTransform();
    for (const Transform* parent = node->Parent(); parent != nullptr; parent = parent->Parent()) {
        const std::vector<Transform*>& siblings = parent->Children();
        const auto place = std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
        _paths.push_back(static_cast<uint32_t>(place + 1));
        node = parent;
    }
    // A live component's tree is active, so its top is a listed root; root places only grow, holes and all.
    _paths.push_back(static_cast<uint32_t>(node->GetGameObject()._rootIndex));
    std::reverse(_paths.begin() + static_cast<std::ptrdiff_t>(start), _paths.end());
}

void LiveObjects::Place(const void* key) const {
    _paths.clear();
    _placed.clear();
    const List* list = Find(key);
    if (list == nullptr) return;
    for (Component* member : list->Members) {
        const auto start = static_cast<uint32_t>(_paths.size());
        AppendScenePath(*member);
        _placed.push_back(Placed{member, start, static_cast<uint32_t>(_paths.size())});
    }
}

bool LiveObjects::Before(const Placed& a, const Placed& b) const {
    const uint32_t* paths = _paths.data();
    return std::lexicographical_compare(paths + a.PathStart, paths + a.PathEnd, paths + b.PathStart,
                                        paths + b.PathEnd);
}

const std::vector<Component*>& LiveObjects::InSceneOrder(const void* key) const {
    Place(key);
    std::sort(_placed.begin(), _placed.end(),
              [this](const Placed& a, const Placed& b) { return Before(a, b); });
    _ordered.clear();
    for (const Placed& placed : _placed) _ordered.push_back(placed.Member);
    return _ordered;
}

Component* LiveObjects::First(const void* key) const {
    Place(key);
    const auto first = std::min_element(_placed.begin(), _placed.end(),
                                        [this](const Placed& a, const Placed& b) { return Before(a, b); });
    return first != _placed.end() ? first->Member : nullptr;
}

}  // namespace halvorn

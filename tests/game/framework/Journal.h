#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace halvorn::testing {

// What happened, in order, as short names.
class Journal {
public:
    void Note(std::string entry) { _entries.push_back(std::move(entry)); }
    // A call that notes `entry`, for response lists; bound to no target, so it always runs.
    void AddTo(ResponseList& list, std::string entry) {
        list.Add(
            HandleId{}, [this, entry] { Note(entry); }, entry);
    }
    std::vector<std::string> Take() { return std::exchange(_entries, {}); }
    const std::vector<std::string>& Entries() const { return _entries; }

private:
    std::vector<std::string> _entries;
};

// A scene target for response lists: `Hit` notes its name. A call on a probe that is gone is skipped.
class Probe : public Component {
public:
    Journal* Into = nullptr;
    std::string Name;

    void Hit() {
        if (Into != nullptr) Into->Note(Name);
    }
};

inline Probe& AddProbe(GameObject& object, Journal& journal, std::string name) {
    Probe& probe = object.AddComponent<Probe>();
    probe.Into = &journal;
    probe.Name = std::move(name);
    return probe;
}

}  // namespace halvorn::testing

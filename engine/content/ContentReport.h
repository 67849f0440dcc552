#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

// Where in the content a problem is: the file (relative to the content folder), the line, the object
// path by names ("Base/Gate/Arm"), the component type and the field ("OnUnlocked[2]"). Parts that do not
// apply stay empty.
struct ContentLocation {
    std::string File;
    uint32_t Line = 0;
    std::string ObjectPath;
    std::string Component;
    std::string Field;
};

struct ContentProblem {
    ContentLocation Where;
    std::string Message;

    // "scenes/Base.json:12: Base/Gate/Arm: GateController.Speed: expected a number, got "fast""
    std::string ToString() const;
};

// Everything that was wrong with some content. Loading goes on past a problem so that one run shows them
// all; whoever asked for the load decides that any entry means failure.
class ContentReport {
public:
    void Add(ContentLocation where, std::string message);

    bool Empty() const { return _problems.empty(); }
    size_t Count() const { return _problems.size(); }
    const std::vector<ContentProblem>& Problems() const { return _problems; }
    // Whether any problem's full text contains `text`.
    bool Contains(std::string_view text) const;
    std::string ToString() const;  // one problem per line
    // Each problem as an error in the development log.
    void WriteToLog() const;
    void Clear() { _problems.clear(); }

private:
    std::vector<ContentProblem> _problems;
};

}  // namespace halvorn

#pragma once

#if HALVORN_DEV_FEATURES

#include <string>
#include <vector>

namespace halvorn {

class SaveStore;

// One key of the save store as the save panel shows it.
struct SaveRow {
    std::string Namespace;  // "progress" or "settings"
    std::string Key;
    std::string Type;   // "int", "float", "bool", or "unreadable" for a row this game cannot read
    std::string Value;  // empty for an unreadable row
};

// Every key of both namespaces, progress first, each sorted by key.
std::vector<SaveRow> ListSaveRows(const SaveStore& store);

}  // namespace halvorn

#endif

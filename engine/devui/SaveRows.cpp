/*
 * Flattens the store's progress and settings tables into rows of text. ListSaveRows walks the keys
 * of each table, and Describe turns one key into a row by asking the table for its type and
 * reading it with the matching getter.
 */
#include "engine/devui/SaveRows.h"

#if HALVORN_DEV_FEATURES

#include "engine/core/Format.h"
#include "engine/save/SaveStore.h"

namespace halvorn {

namespace {

SaveRow Describe(const SaveTable& table, std::string space, std::string key) {
    // The row starts as unreadable and stays so when the table gives no type. Both strings are
    // moved from here, so later lines use row.Key.
    SaveRow row{std::move(space), std::move(key), "unreadable", ""};
    const std::optional<SaveValueType> type = table.TypeOf(row.Key);
    if (!type) return row;
    switch (*type) {
        case SaveValueType::Int:
            row.Type = "int";
            row.Value = FormatInt(table.GetInt(row.Key));
            break;
        case SaveValueType::Float:
            row.Type = "float";
            row.Value = FormatGeneral(table.GetFloat(row.Key));
            break;
        case SaveValueType::Bool:
            row.Type = "bool";
            row.Value = table.GetBool(row.Key) ? "true" : "false";
            break;
    }
    return row;
}

}  // namespace

std::vector<SaveRow> ListSaveRows(const SaveStore& store) {
    std::vector<SaveRow> rows;
    for (std::string& key : store.Progress().Keys())
        rows.push_back(Describe(store.Progress(), "progress", std::move(key)));
    for (std::string& key : store.Settings().Keys())
        rows.push_back(Describe(store.Settings(), "settings", std::move(key)));
    return rows;
}

}  // namespace halvorn

#endif

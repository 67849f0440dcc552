#pragma once

#include <string>

namespace halvorn {

// A shared, authored object that lives outside scenes for the whole run (reference values, game events,
// balance tables). Assets are mutable run-time state: whatever a scene writes into one stays until the
// world that owns the asset database goes. The game's balance and progress assets carry the suffix `So`
// in their type names (`ResourceSo`, `UpgradableSo`): a data asset, never a scene component.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    // The asset's path in the database, such as "economy/Money".
    const std::string& Path() const { return _path; }
    // The last part of the path.
    std::string Name() const {
        auto slash = _path.rfind('/');
        return slash == std::string::npos ? _path : _path.substr(slash + 1);
    }

private:
    friend class AssetDatabase;
    std::string _path;
};

}  // namespace halvorn

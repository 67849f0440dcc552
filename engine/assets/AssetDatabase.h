#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

// Owns the data assets of one world by path. Each world (and so each test) has its own set, because
// the game writes into its assets while it runs.
class AssetDatabase {
public:
    // Creates the asset at this path, replacing nothing: a second create of a path returns the first
    // asset when it has the same type, and nullptr when it has another.
    template <class T, class... Args>
    T* Create(std::string path, Args&&... args) {
        auto found = _assets.find(path);
        if (found != _assets.end()) return dynamic_cast<T*>(found->second.get());
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = asset.get();
        asset->_path = path;
        _assets.emplace(std::move(path), std::move(asset));
        return result;
    }

    template <class T = DataAsset>
    T* Find(std::string_view path) const {
        auto found = _assets.find(path);
        return found == _assets.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    size_t Count() const { return _assets.size(); }
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& [path, asset] : _assets) visit(*asset);
    }
    void Clear() { _assets.clear(); }

private:
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> _assets;
};

}  // namespace halvorn
